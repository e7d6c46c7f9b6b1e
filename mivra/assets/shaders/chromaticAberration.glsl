// Red and blue fringes that pulse sideways.
//! timeDependent
//! parameter speed 2.5 0 100
//! parameter amount 0.035 0 1

vec4 kernel(vec2 uv) {
    vec2 shift = vec2(abs(sin(time * speed)) * amount, 0.0);
    vec4 colour = source(uv);
    return vec4(source(uv + shift).r, colour.g, source(uv - shift).b, colour.a);
}
