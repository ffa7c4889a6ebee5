import QtQuick

// Calls a handler when its Clip gets here: of `target` (a Script or a Node), or else of a Script beside the Animator.
ScriptAction {
    property string handler
    property var value
    property QtObject target

    signal reached

    script: reached()
}
