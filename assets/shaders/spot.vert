layout(location = 0) in vec3 position;
layout(location = 1) in vec4 fillColor;
layout(location = 2) in vec4 edgeColor;
layout(location = 3) in vec4 form;  // offset from the centre (xy), edge width, softness; all in radii

uniform mat4 worldToClip;

flat out vec4 fill;
flat out vec4 edge;
flat out vec2 rim;  // edge width, sharpness
out vec2 offset;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    fill = fillColor;
    edge = edgeColor;
    rim = vec2(form.z, 1.0 / max(form.w, 0.001));
    offset = form.xy;
}
