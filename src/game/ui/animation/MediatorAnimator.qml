import QtQuick
import Tindral

// The clips of an AnimationMediator on the same Node: `target` fades, slides and grows in and out.
//
//     Script { type: "AnimationMediator"; property QtObject m_animator: motion }
//     MediatorAnimator { id: motion; target: panel; slide: "0,80" }
//
// For a look of its own a panel leaves `target` out and binds to `presence`, `selected` and `locked`.
Animator {
    id: animator

    property Item target
    // Where the target is while closed, measured from its place with y down, and how large.
    property point slide: "0,0"
    property real closedScale: 1
    property int introDuration: 260
    property int outroDuration: 160
    property real lockedOpacity: 0.45

    // Written by the clips. `presence` runs from 0 (closed) to 1.
    property real presence: 1
    property bool selected: false
    property bool locked: false

    readonly property var restingStates: ["Default", "Active", "Disabled", "Selected", "Unselected"]
    readonly property Translate shift: Translate {
        x: animator.slide.x * (1 - animator.presence)
        y: animator.slide.y * (1 - animator.presence)
    }

    function pose() {
        if (!target)
            return;
        target.opacity = presence * (locked ? lockedOpacity : 1);
        if (closedScale !== 1)
            target.scale = closedScale + (1 - closedScale) * presence;
    }

    initial: "Default"
    onPresenceChanged: pose()
    onLockedChanged: pose()
    Component.onCompleted: {
        if (target)
            target.transform.push(shift); // qmllint disable
    }

    Clip {
        name: "Default"
        trigger: "DefaultTrigger"
        PropertyAction { target: animator; property: "presence"; value: 1 }
    }
    Clip {
        name: "Closed"
        trigger: "Closed"
        PropertyAction { target: animator; property: "presence"; value: 0 }
    }
    Clip {
        name: "Intro"
        trigger: "OpenTrigger"
        PropertyAction { target: animator; property: "locked"; value: false }
        NumberAnimation {
            target: animator; property: "presence"; from: 0; to: 1
            duration: animator.introDuration; easing.type: Easing.OutCubic
        }
        ClipEvent { handler: "OnAnimationEventEnd" }
    }
    Clip {
        name: "Active"
        trigger: "ActiveTrigger"
        PropertyAction { target: animator; property: "presence"; value: 1 }
    }
    Clip {
        name: "Outro"
        trigger: "CloseTrigger"
        NumberAnimation {
            target: animator; property: "presence"; to: 0
            duration: animator.outroDuration; easing.type: Easing.InQuad
        }
        PropertyAction { target: animator; property: "locked"; value: false }
        ClipEvent { handler: "OnAnimationEventEnd" }
    }
    Clip {
        name: "Disabled"
        trigger: "DisabledTrigger"
        PropertyAction { target: animator; property: "presence"; value: 1 }
        PropertyAction { target: animator; property: "locked"; value: true }
    }
    // A selection waits for an intro or outro to pass, whose end event would otherwise be lost.
    Clip {
        name: "Selected"
        triggers: ["Selected", "SelectedTrigger"]
        after: animator.restingStates
        PropertyAction { target: animator; property: "selected"; value: true }
    }
    Clip {
        name: "Unselected"
        triggers: ["Unselected", "UnselectedTrigger"]
        after: animator.restingStates
        PropertyAction { target: animator; property: "selected"; value: false }
    }
}
