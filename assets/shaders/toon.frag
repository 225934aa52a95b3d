// Two tones with a soft edge between them, a highlight, a rim of light on the shaded side, and fog.

in vec4 lit;
in vec4 shaded;
in vec4 facing;
in vec4 fog;

uniform vec3 toEye;
uniform vec3 toLight;
uniform vec3 toHighlight;
uniform vec4 rimColor;
uniform vec4 fogColor;
uniform vec2 clearExtent;

out vec4 result;

const float ShadeBelow = 0.36;
const float ShadeBlur = 0.1;
// Within each tone the colour still leans this far toward the other, which rounds a shape.
const float Modelling = 0.3;
const float HighlightAbove = 0.955;
const float HighlightBlur = 0.015;
const float RimBelow = 0.4;
const float RimBlur = 0.15;

float ramp(float value, float from, float width) {
    return clamp((value - from) * (1.0 / width), 0.0, 1.0);
}

void main() {
    vec3 normal = normalize(facing.xyz);
    float exposure = dot(normal, toLight);
    float light = ramp(exposure, ShadeBelow, ShadeBlur);
    vec3 color = mix(shaded.rgb, lit.rgb, light + (exposure - mix(ShadeBelow, toLight.y, light)) * Modelling);
    color += (1.0 - color) * (ramp(dot(normal, toHighlight), HighlightAbove, HighlightBlur) * shaded.a);
    color += rimColor.rgb * lit.rgb * (ramp(-dot(normal, toEye), -RimBelow, RimBlur) * (1.0 - light) * facing.w);

    float beyond = max(length(max(abs(fog.xy) - clearExtent, 0.0)), fog.z);
    float clarity = 1.0 - min(beyond, 1.0);
    result = vec4(mix(fogColor.rgb * fog.w, color, clarity * clarity), fog.w) * lit.a;
}
