// The shimmer of a surveillance camera, channel by channel, with a jump now and then.
//! parameter displacement 0.05 0 1
//! parameter strength 1 0 2

float chance(float seed) {
    return fract(sin(91.2228 * seed) * 43758.5453);
}

vec2 jump(vec2 uv, float first, float second) {
    vec2 offset = vec2(chance(first) > 0.5 ? 0.2 * (0.5 - chance(second)) : 0.0);
    if (chance(second) > 0.6 && uv.y > 0.5)
        offset.x *= chance(first * second);
    return offset;
}

vec4 channel(vec2 uv, float jumpSeed, float shimmerSeed, float shimmer) {
    vec2 offset = chance(time) > 1.0 - displacement ? jump(uv, jumpSeed * time, jumpSeed + time) : vec2(0.0);
    offset.x += shimmer * strength * (0.5 - chance(shimmerSeed * time * uv.y));
    offset.y += 0.001 * (0.5 - chance(shimmerSeed * time * uv.x));
    return source(uv + offset);
}

vec4 kernel(vec2 uv) {
    return vec4(channel(uv, 2.0, 37.0, 0.005).r, channel(uv, 3.0, 41.0, 0.007).g, channel(uv, 5.0, 53.0, 0.0011).b, 1.0);
}
