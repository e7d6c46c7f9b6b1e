// The whole picture shakes.
//! timeDependent
//! parameter amount 0.1 0 1
//! parameter speed 3 0 10

const float skew = 0.3333333;
const float unskew = 0.1666667;

float cornerShare(vec3 corner, vec3 toPoint) {
    float j = 4096.0 * sin(dot(corner, vec3(17.0, 59.4, 15.0)));
    vec3 gradient = fract(j * vec3(64.0, 8.0, 512.0)) - 0.5;
    float weight = max(0.6 - dot(toPoint, toPoint), 0.0);
    weight *= weight;
    return weight * weight * dot(gradient, toPoint);
}

float simplexNoise(vec3 p) {
    vec3 cell = floor(p + dot(p, vec3(skew)));
    vec3 x = p - cell + dot(cell, vec3(unskew));
    vec3 order = step(0.0, x - x.yzx);
    vec3 second = order * (1.0 - order.zxy);
    vec3 third = 1.0 - order.zxy * (1.0 - order);
    return 52.0 * (cornerShare(cell, x) + cornerShare(cell + second, x - second + unskew)
                 + cornerShare(cell + third, x - third + 2.0 * unskew)
                 + cornerShare(cell + 1.0, x - 1.0 + 3.0 * unskew));
}

vec4 kernel(vec2 uv) {
    vec3 p = vec3(8.0, 8.0, 8.0 * time * speed + 8.0);
    return vec4(source(uv + vec2(simplexNoise(p), simplexNoise(p + 10.0)) * amount * 0.1).rgb, 1.0);
}
