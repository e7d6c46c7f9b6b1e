// Digital breakup: blocks that smear sideways into a spectrum.
//! timeDependent
//! parameter amount 0.1 0 0.5
//! include common/hash

const float samples = 20.0;

float saturated(float x) {
    return clamp(x, 0.0, 1.0);
}

float banded(float x, float levels) {
    return floor(x * levels) / levels;
}

vec3 spectrum(float s) {
    float low = step(s, 0.5);
    float middle = saturated(1.0 - abs(2.0 * saturated(1.5 * s - 0.25) - 1.0));
    return pow(vec3(low * (1.0 - middle), middle, (1.0 - low) * (1.0 - middle)), vec3(1.0 / 2.2));
}

vec4 kernel(vec2 uv) {
    float phase = mod(100.0 * time, 32.0) / 110.0;
    float severity = saturated(amount);
    float burst = sineHash(vec2(banded(phase, 6.0)));
    float blocks = 10.0 * saturated(0.7 * (1.0 - severity) + burst);
    float column = 0.5 - 0.5 * severity + sineHash(vec2(banded(uv.x, blocks), phase));
    float rows = 40.0 * (1.0 - clamp(column, 0.0, 0.9999999));
    float row = sineHash(vec2(banded(uv.y, rows), phase));
    float lift = 0.9 - saturated(sineHash(vec2(banded(uv.y, blocks), phase)) + 0.8);

    float reach = (burst > 0.5 ? 0.05 : -0.05) * row * amount * (1.0 + 0.5 * sineHash(uv + phase));
    uv.y += 0.1 * lift * amount;

    vec4 sum = vec4(0.0);
    vec4 weights = vec4(0.0);
    for (float k = 0.0; k < samples; ++k) {
        uv.x = saturated(uv.x + reach * k / samples);
        vec4 weight = vec4(spectrum(k / samples), 1.0);
        sum += source(uv) * weight;
        weights += weight;
    }
    return sum / weights;
}
