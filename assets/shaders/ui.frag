// A picture, or a letter whose distance field is cut at an edge.
uniform sampler2D atlas;

in vec2 uv;
flat in vec4 color;
flat in vec2 edge;

out vec4 result;

void main() {
    vec4 texel = texture(atlas, uv);
    result = color * (edge.x > 0.0 ? vec4(clamp(texel.a * edge.x + edge.y, 0.0, 1.0)) : texel);
}
