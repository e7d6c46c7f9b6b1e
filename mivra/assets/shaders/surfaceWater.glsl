// Seen through moving water, slightly green.
//! parameter subtlety 1000 100 2000
//! parameter frequency 400 100 2000
//! parameter speed 8 1 100

vec4 kernel(vec2 uv) {
    float ripples = mix(1.0, frequency, uv.y);
    uv.x += sin(uv.y * ripples + time) / subtlety;
    uv.y += cos(uv.x * ripples - time * speed) / subtlety;
    return source(uv) * vec4(1.0, 1.1, 1.0, 1.0);
}
