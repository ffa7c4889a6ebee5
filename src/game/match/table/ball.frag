#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform Inputs {
    mat4 qt_Matrix;
    float qt_Opacity;
    // The rows of the ball's turn. Single floats, so that the scene feeds them without making a vector each frame.
    float mulX1;
    float mulX2;
    float mulX3;
    float mulY1;
    float mulY2;
    float mulY3;
    float mulZ1;
    float mulZ2;
    float mulZ3;
    float shadingDistanceX;
    float shadingDistanceY;
    float environmentRotation;
    float diameter;
    float fade;
};
layout(binding = 1) uniform sampler2D face;

void main() {
    // The quad is one unit larger than the ball on every side, for the soft edge.
    vec2 point = vec2(qt_TexCoord0.x - 0.5, 0.5 - qt_TexCoord0.y) * 2.0 * (diameter + 2.0) / diameter;
    float radius = length(point);
    float coverage = clamp((1.0 - radius) / fwidth(radius) + 0.5, 0.0, 1.0);
    vec3 normal = vec3(point / max(radius, 1.0), sqrt(max(1.0 - radius * radius, 0.0)));
    vec3 rowX = vec3(mulX1, mulX2, mulX3);
    vec3 rowY = vec3(mulY1, mulY2, mulY3);
    vec3 rowZ = vec3(mulZ1, mulZ2, mulZ3);
    vec2 shadingDistance = vec2(shadingDistanceX, shadingDistanceY);

    // A racked ball is turned half round about z, and its number must then be upright. Both halves are sampled
    // everywhere, because a jump in the coordinates would choose the smallest mipmap along the seam.
    vec3 surface = vec3(dot(rowX, normal), dot(rowY, normal), dot(rowZ, normal));
    vec3 front = texture(face, 0.5 + 0.5 * vec2(-surface.x, surface.y), -0.6).rgb;
    vec3 back = texture(face, 0.5 + 0.5 * surface.xy, -0.6).rgb;
    vec3 paint = mix(back, front, step(0.0, surface.z));

    // The lamp hangs over the table's centre, and does not turn with the ball.
    vec3 light = normalize(vec3(vec2(-0.3, 0.42) - shadingDistance * 3.5, 0.85));
    float diffuse = clamp(dot(normal, light) * 0.8 + 0.2, 0.0, 1.0);
    vec3 color = paint * (0.3 + 0.8 * diffuse) * mix(0.66, 1.0, smoothstep(0.0, 0.55, normal.z));

    float glint = max(dot(normal, normalize(light + vec3(-0.3, 0.4, 0.25))), 0.0);
    color += 0.7 * smoothstep(0.968, 0.996, glint) + 0.12 * pow(glint, 14.0);

    // The bright middle of the cloth shows in the rim that faces it.
    float towardsCentre = environmentRotation - 0.7853982;
    float facing = max(dot(normal.xy, vec2(cos(towardsCentre), -sin(towardsCentre))), 0.0);
    color += pow(1.0 - normal.z, 2.0) * (0.08 + facing * min(length(shadingDistance) * 4.0, 0.2));

    // A dropping ball sinks into the dark.
    fragColor = vec4(min(color, 1.0) * mix(0.35, 1.0, fade), 1.0) * coverage * fade * qt_Opacity;
}
