// Places a mesh's vertex, works out its lit and shaded colours, and swells the hull into an outline.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 traits;  // place on a quad (xy), glow, hull
layout(location = 4) in vec4 poseX;
layout(location = 5) in vec4 poseY;
layout(location = 6) in vec4 poseZ;
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 overlay;  // multiplied by its alpha
layout(location = 9) in vec4 outline;  // colour, width
layout(location = 10) in vec4 finish;  // gloss, rim, unlit, additive

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec4 lightColor;
uniform vec4 shadeColor;
uniform vec2 fogCenter;
uniform vec2 fogScale;

out vec4 lit;      // colour, alpha
out vec4 shaded;   // colour, gloss
out vec4 facing;   // normal, rim
out vec4 fog;      // place across the floor (xy), depth below it, how much it hides what is behind
out vec2 spot;

// The hull comes toward the eye by this many widths, so that the line also shows where a thing stands on the floor.
const float HullLift = 1.4;

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(poseX, local), dot(poseY, local), dot(poseZ, local));
    // The cofactors carry a normal through any scale.
    mat3 cofactors = mat3(cross(poseY.xyz, poseZ.xyz), cross(poseZ.xyz, poseX.xyz), cross(poseX.xyz, poseY.xyz));
    float handedness = dot(cofactors[0], poseX.xyz) < 0.0 ? -1.0 : 1.0;
    vec3 outward = normalize(normal * cofactors * handedness + 1e-12);

    float hull = traits.w;
    vec3 swollen = world + outward * (length(normal) * outline.w * hull);
    swollen += normalize(eye - swollen) * (outline.w * hull * HullLift);
    gl_Position = worldToClip * vec4(swollen, 1.0);

    vec4 own = color * tint;
    float plain = max(max(traits.z, finish.z), hull);
    float uncovered = 1.0 - overlay.a;
    // Shade deepens a colour as well as darkening it, which keeps it from turning grey.
    vec3 deep = own.rgb * mix(vec3(1.0), own.rgb / max(max(own.r, own.g), max(own.b, 0.01)), 0.3);
    vec3 inLight = mix(own.rgb * lightColor.rgb, own.rgb, plain) * uncovered + overlay.rgb;
    vec3 inShade = mix(deep * shadeColor.rgb, own.rgb, plain) * uncovered + overlay.rgb;
    float shine = (1.0 - plain) * uncovered;

    lit = vec4(mix(inLight, outline.rgb, hull), own.a);
    shaded = vec4(mix(inShade, outline.rgb, hull), finish.x * shine);
    facing = vec4(outward, finish.y * shine);
    fog = vec4((world.xz - fogCenter) * fogScale.x, -world.y * fogScale.y, 1.0 - finish.w);
    spot = traits.xy;
}
