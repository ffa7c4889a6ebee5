import QtQuick
import Tindral

// The clips of assets/sound/table.py, by kind of impact and tier of force.
Script {
    function takes(name: string): var {
        return [`Ball_${name}_1`, `Ball_${name}_2`, `Ball_${name}_3`];
    }

    function tiers(kind: string): var {
        return [takes(kind + "_1"), takes(kind + "_2"), takes(kind + "_3")];
    }

    property var m_acCueOnCueBall: tiers("Cue")
    property var m_acBreak: tiers("Break")
    property var m_acBallOnBall: tiers("Hit")
    property var m_acBallOnRail: tiers("Rail")
    property var m_acBallInPocket: tiers("Pocket")
    property var m_acBallRespot: takes("Respot")
    property var m_acRackSound: takes("Rack")

    type: "GameAudioLib"
}
