// Lays the scene's picture over the window: blurs each stepped edge along its own direction, and darkens the corners.
// On the software renderer this costs a battle about 2 ms, where 4x multisampling costs 5.

in vec2 place;

uniform sampler2D picture;
uniform vec2 pixel;
uniform vec4 vignette;  // colour, strength

out vec4 result;

// In pixels: how far along a nearly level edge the two samples may lie.
const float LongestReach = 1.5;
// Differences in brightness well below this are not edges.
const float Faint = 0.03;

float brightness(float x, float y) {
    return dot(texture(picture, place + vec2(x, y) * pixel).rgb, vec3(0.35, 0.5, 0.15));
}

void main() {
    float rising = brightness(0.5, 0.5) - brightness(-0.5, -0.5);
    float falling = brightness(0.5, -0.5) - brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    vec2 size = abs(along);
    vec2 reach = along * (0.5 / (min(size.x, size.y) + max(size.x, size.y) * (0.5 / LongestReach) + Faint)) * pixel;
    vec3 color = (texture(picture, place + reach).rgb + texture(picture, place - reach).rgb) * 0.5;

    vec2 fromMiddle = place * 2.0 - 1.0;
    float corner = dot(fromMiddle, fromMiddle) * 0.5;
    result = vec4(mix(color, vignette.rgb, corner * corner * vignette.a), 1.0);
}
