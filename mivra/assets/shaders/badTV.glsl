// A rolling picture with wavy tearing and split colours.
//! timeDependent

float signedHash(vec2 p) {
    return -1.0 + 2.0 * fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453123);
}

float valueNoise(vec2 p) {
    vec2 cell = floor(p);
    vec2 u = smoothstep(0.0, 1.0, fract(p));
    return mix(mix(signedHash(cell), signedHash(cell + vec2(1.0, 0.0)), u.x),
               mix(signedHash(cell + vec2(0.0, 1.0)), signedHash(cell + vec2(1.0, 1.0)), u.x), u.y);
}

float twoOctaves(vec2 p) {
    return 0.5 * valueNoise(p) + 0.25 * valueNoise(mat2(1.6, 1.2, -1.2, 1.6) * p);
}

vec4 kernel(vec2 uv) {
    // The base dips below 0 for a while in every cycle, and the picture then rests.
    float disturbance = pow(max(1.2 * cos(0.5 * time) + 1.0, 0.0), 1.2);
    if (valueNoise(vec2(time)) * disturbance > 0.62)
        uv.y = fract(uv.y + valueNoise(vec2(4.0 * time, 0.0)));

    float tear = 0.8 * twoOctaves(vec2(0.0, 7.0 * uv.y) + 10.0 * time) * valueNoise(vec2(0.0, uv.y) + 0.3 * time)
               + 0.02 * twoOctaves(vec2(0.0, 100.0 * uv.y) + 10.0 * time);
    tear *= disturbance + signedHash(uv) * min(disturbance, 1.0);

    return vec4(source(uv + vec2(tear, 0.08) * tear).r,
                source(uv + vec2(tear - 0.07, 0.0) * tear).g,
                source(uv + vec2(tear, 0.0) * tear).b, 1.0);
}
