// Grey static over the picture, with red and blue split sideways, jitter and ghost jumps.
//! parameter noise 0.4 0 1
//! parameter rgbShift 0.01 0 1
//! parameter ghostReflection 0.03 0 1
//! include common/hash

vec4 kernel(vec2 uv) {
    float r = sineHash(uv + vec2(sin(time), cos(time)));
    vec2 shift = vec2(sin(time + r) * rgbShift, 0.0);
    if (r > 0.95 - ghostReflection)
        uv.x += 0.5 * sin(time / 5.0);
    uv.y += (cos(time * r) + 0.5) * r * 0.01;

    vec4 picture = vec4(source(uv + shift).r, source(uv).g, source(uv - shift).b, 1.0);
    vec4 snow = vec4(r, r, r, 1.0);
    if (r > 0.55 - ghostReflection)
        snow = abs(snow - 0.2);
    return mix(picture, snow, noise);
}
