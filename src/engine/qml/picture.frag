#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Inputs {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 tint;
    vec2 crop;
    vec2 uvOffset;
    vec2 uvSize;
    float grey;
    float fill;
    float fillMode;
};
layout(binding = 1) uniform sampler2D source;

// How far along the fill a point lies; the modes are those of Picture.FillMode.
float progress(vec2 point) {
    float turn = fract(atan(point.x - 0.5, 0.5 - point.y) / 6.2831853);
    if (fillMode < 0.5) return point.x;
    if (fillMode < 1.5) return 1.0 - point.x;
    if (fillMode < 2.5) return 1.0 - point.y;
    if (fillMode < 3.5) return point.y;
    return fillMode < 4.5 ? turn : 1.0 - turn;
}

void main() {
    vec2 upright = (vec2(qt_TexCoord0.x, 1.0 - qt_TexCoord0.y) - 0.5) * crop + 0.5;
    vec2 uv = uvOffset + upright * uvSize;
    // Repeating makes the coordinates jump, which must not choose a smaller mipmap.
    float bias = (uvOffset != vec2(0.0) || uvSize != vec2(1.0)) ? -16.0 : 0.0;
    uv = bias < 0.0 ? fract(uv) : uv;
    vec4 color = texture(source, vec2(uv.x, 1.0 - uv.y), bias) * tint;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), grey);
    float shown = fill >= 1.0 ? 1.0 : clamp((fill - progress(qt_TexCoord0)) * 400.0, 0.0, 1.0);
    fragColor = color * shown * qt_Opacity;
}
