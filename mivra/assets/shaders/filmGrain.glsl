// Flickering grain.
//! timeDependent
//! parameter strength 5 0 50
//! parameter speed 10 1 50

vec4 kernel(vec2 uv) {
    float x = (uv.x + 4.0) * (uv.y + 4.0) * time * speed;
    float grain = (mod((mod(x, 13.0) + 1.0) * (mod(x, 123.0) + 1.0), 0.01) - 0.005) * 16.0 * strength;
    return source(uv) * (1.0 - grain);
}
