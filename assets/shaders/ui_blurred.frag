// A picture smeared up and down.
uniform sampler2D atlas;
// The reach, then the picture's top and bottom in the atlas.
uniform vec3 blur;

in vec2 uv;
flat in vec4 color;

out vec4 result;

const int Samples = 10;

void main() {
    vec4 sum = vec4(0.0);
    for (int i = 0; i < Samples; ++i) {
        float v = uv.y + blur.x * (float(2 * i + 1) / float(Samples) - 1.0);
        sum += texture(atlas, vec2(uv.x, v)) * step(blur.y, v) * step(v, blur.z);
    }
    result = color * sum / float(Samples);
}
