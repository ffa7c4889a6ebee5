import QtQuick

// One state of an Animator: its animations run in order, and what they set stays. An empty clip is a pose to rest in.
SequentialAnimation {
    property string name
    property string trigger
    property var triggers: trigger ? [trigger] : []
    // A flag, or "!flag", that enters this clip while it holds.
    property string when
    // The states that it may be entered from; any when empty.
    property var after: []
    // The state that follows its end.
    property string next
    // When false, triggers wait for its end.
    property bool interruptible: true
}
