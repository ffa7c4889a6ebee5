import QtQuick
import Tindral

// The clips of assets/sound/table.py, by kind of impact and tier of force.
Script {
    function takes(name: string): var {
        return [1, 2, 3].map(take => `Ball_${name}_${take}`);
    }

    function tiers(kind: string): var {
        return [1, 2, 3].map(tier => takes(`${kind}_${tier}`));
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
