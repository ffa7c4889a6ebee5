#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Inputs {
    mat4 qt_Matrix;
    float qt_Opacity;
    float extent;
    float fade;
};
layout(binding = 1) uniform sampler2D source;

// A card that scrolls past a side melts into the hall instead of ending at a hard cut.
void main() {
    float x = qt_TexCoord0.x * extent;
    float edge = min(x, extent - x);
    fragColor = texture(source, qt_TexCoord0) * smoothstep(0.0, fade, edge) * qt_Opacity;
}
