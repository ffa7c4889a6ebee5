import QtQuick

Script {
    enum Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent }

    property int mode: AspectFitter.FitInParent
    property real aspectRatio: 1

    type: "AspectFitter"
}
