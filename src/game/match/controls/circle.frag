#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Inputs {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 ink;
    float side;
    float radius;
    float thickness;
};

void main() {
    float fromCentre = length(qt_TexCoord0 - 0.5) * side;
    float ring = clamp((thickness * 0.5 - abs(fromCentre - radius)) / fwidth(fromCentre) + 0.5, 0.0, 1.0);
    fragColor = ink * ring * qt_Opacity;
}
