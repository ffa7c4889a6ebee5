#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Inputs {
    mat4 qt_Matrix;
    float qt_Opacity;
    float travel;
    float extent;
};

// A knurled drum seen from the side. `travel` is how far its surface has moved down, in the units of `extent`.
void main() {
    const float pitch = 17.0;
    float height = (qt_TexCoord0.y - 0.5) * 1.94;
    float facing = sqrt(1.0 - height * height);
    float ridges = (asin(height) * extent / 1.94 - travel) / pitch;
    float fromRidge = abs(fract(ridges + 0.5) - 0.5);
    float fromSide = min(qt_TexCoord0.x, 1.0 - qt_TexCoord0.x);
    bool major = mod(floor(ridges + 0.5), 5.0) < 0.5;
    float mark = clamp((0.1 - fromRidge) / fwidth(ridges) + 0.5, 0.0, 1.0) * step(major ? 0.12 : 0.26, fromSide);

    vec3 drum = mix(vec3(0.03, 0.05, 0.11), vec3(0.2, 0.28, 0.47), pow(facing, 3.0));
    drum *= 0.6 + 0.4 * smoothstep(0.0, 0.2, fromSide);
    vec3 ridge = major ? vec3(0.92, 0.95, 1.0) : vec3(0.56, 0.65, 0.85);
    fragColor = vec4(mix(drum, ridge, mark * pow(facing, 2.5)), 1.0) * qt_Opacity;
}
