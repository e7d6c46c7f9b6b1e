// A curved old screen, with scan lines and colours one texel apart.
//! timeDependent
//! parameter totalScanLine 50 1 1000

vec2 curved(vec2 uv) {
    vec2 q = 2.0 * (uv - 0.5);
    q.x *= 1.1 + q.y * q.y / 16.0;
    q.y *= 1.1 + q.x * q.x / 12.25;
    return q / 2.4 + 0.5;
}

vec4 kernel(vec2 uv) {
    uv = curved(uv);
    vec2 split = vec2(texelSize.x, 0.0);
    float wave = (0.5 * sin(6.28 * totalScanLine * uv.y) + 0.5) * 0.9 + 0.1;
    return vec4(vec3(source(uv).r, source(uv + split).g, source(uv - split).b) * pow(wave, 0.1), 1.0);
}
