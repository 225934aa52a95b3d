// A pool of light or shadow that fades from the middle of a quad to its rim. Goes with toon.vert.

in vec4 lit;
in vec4 fog;
in vec2 spot;

uniform vec2 clearExtent;

out vec4 result;

void main() {
    float falloff = max(1.0 - dot(spot, spot), 0.0);
    float clarity = 1.0 - min(length(max(abs(fog.xy) - clearExtent, 0.0)), 1.0);
    result = vec4(lit.rgb, fog.w) * (lit.a * falloff * falloff * falloff * clarity);
}
