layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 vertexEdge;
layout(location = 4) in float vertexSweep;

uniform float texelSize;

out vec2 uv;
flat out vec4 color;
flat out vec2 edge;
out float sweep;

void main() {
    // The interface has no depth, so nothing of it is lost to the near or the far plane.
    gl_Position = vec4(position.xy, 0.0, position.w);
    uv = texel * texelSize;
    color = vertexColor;
    edge = vertexEdge;
    sweep = vertexSweep;
}
