// A picture or letter with a tint and a band of light.
uniform sampler2D atlas;
uniform vec4 tint;
uniform vec4 shine;
uniform vec2 shineBand;

in vec2 uv;
flat in vec4 color;
flat in vec2 edge;
in float sweep;

out vec4 result;

void main() {
    vec4 texel = texture(atlas, uv);
    vec4 base = color * (edge.x > 0.0 ? vec4(clamp(texel.a * edge.x + edge.y, 0.0, 1.0)) : texel);
    float light = shine.a * smoothstep(0.0, 0.7, 1.0 - abs(sweep - shineBand.x) / shineBand.y);
    vec3 tinted = mix(base.rgb, tint.rgb * base.a, tint.a);
    result = vec4(mix(tinted, shine.rgb * base.a, light), base.a);
}
