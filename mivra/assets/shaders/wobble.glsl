// A sideways sine wobble.
//! timeDependent
//! parameter speed 10 0 100
//! parameter frequency 25 0 100
//! parameter amplitude 0.003 0 1

vec4 kernel(vec2 uv) {
    return source(uv + vec2(amplitude * sin(frequency * uv.y + speed * time), 0.0));
}
