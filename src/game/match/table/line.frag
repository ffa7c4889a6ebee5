#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Inputs {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 ink;
    float fadeOff;
    float filledShare;
    float inverseLength;
};

void main() {
    float across = abs(qt_TexCoord0.y - 0.5) * 2.0;
    float pixel = fwidth(qt_TexCoord0.y) * 2.0;
    float body = clamp((filledShare - across) / pixel + 0.5, 0.0, 1.0);
    float ends = clamp(min(qt_TexCoord0.x, 1.0 - qt_TexCoord0.x) / inverseLength + 0.25, 0.0, 1.0);
    float tail = 1.0 - fadeOff * smoothstep(0.55, 1.0, qt_TexCoord0.x);
    fragColor = ink * body * ends * tail * qt_Opacity;
}
