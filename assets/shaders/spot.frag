// A circle with an edge of another colour, which fades out at its rim. Colours are multiplied by their alpha.

flat in vec4 fill;
flat in vec4 edge;
flat in vec2 rim;
in vec2 offset;

out vec4 result;

void main() {
    float inside = 1.0 - length(offset);
    result = mix(edge, fill, clamp((inside - rim.x) * rim.y, 0.0, 1.0)) * smoothstep(0.0, 1.0, inside * rim.y);
}
