import QtQuick
import Tindral

// The effects of one cue family, laid over the table: the templates to play at a pocket, and the six pockets.
Node {
    id: effect

    property string regular
    property string finale
    property string sound
    property bool belowFrame: false

    // A point of the table, in centimetres with y up.
    component Pocket: Node {
        property point at

        x: parent.width * (0.5 + at.x / 268)
        y: parent.height / 2 - parent.width * at.y / 268
    }

    anchors.fill: parent

    Script {
        type: "CueVFXAsset"
        property string regularVFX: effect.regular
        property string finalVFX: effect.finale
        property string regularSFX: effect.sound
        property bool isBelowBallFrame: effect.belowFrame
        property real durationNormal: 2
        property real durationFinal: 4
        property list<Item> pockets: [pocket0, pocket1, pocket2, pocket3, pocket4, pocket5]
    }

    Pocket { id: pocket0; at: "-118,-60.5" }
    Pocket { id: pocket1; at: "0,-65.4" }
    Pocket { id: pocket2; at: "118,-60.5" }
    Pocket { id: pocket3; at: "118,60.5" }
    Pocket { id: pocket4; at: "0,65.4" }
    Pocket { id: pocket5; at: "-118,60.5" }
}
