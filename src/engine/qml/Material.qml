import QtQuick

// Draws with the fragment shader `<shader>.frag` from anywhere under src; its properties are the shader's inputs.
ShaderEffect {
    required property string shader

    fragmentShader: Qt.resolvedUrl("../../shaders/" + shader + ".frag.qsb")
}
