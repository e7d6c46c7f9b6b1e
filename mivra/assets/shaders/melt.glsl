// The picture drips and sways.
//! timeDependent
//! parameter speed 1.5 0 100
//! parameter amplitude 0.1 0 1

float lineHash(float n) {
    return fract(sin(n) * 43758.5453123);
}

float lineNoise(float x) {
    return mix(lineHash(floor(x)), lineHash(floor(x) + 1.0), fract(x));
}

vec4 kernel(vec2 uv) {
    float reach = (1.0 + sin(time * speed)) * 0.5 * amplitude;
    uv.y += lineNoise(time + 50.0 * uv.x) * reach;
    uv.x += lineNoise(time + 25.0 * uv.y) * reach;
    return source(clamp(uv, 0.0, 1.0));
}
