// Colours smeared along a direction that keeps turning.
//! timeDependent

const float samples = 30.0;
const float thirdOfATurn = 2.0943951;

vec4 kernel(vec2 uv) {
    vec3 favoured = sin(1.618 * time + thirdOfATurn * vec3(0.0, 1.0, 2.0));
    vec2 direction = vec2(sin(time), cos(time));

    float bestScore = -1e10;
    float bestStep = 0.0;
    vec3 best = vec3(0.0);
    for (float i = 0.0; i < samples; ++i) {
        vec3 colour = source(uv + i * direction).rgb;
        float score = dot(colour, favoured) - 0.01 * i;
        if (score > bestScore) {
            bestScore = score;
            bestStep = i;
            best = colour;
        }
    }
    return vec4(mix(best, source(uv).rgb, bestStep / samples), 1.0);
}
