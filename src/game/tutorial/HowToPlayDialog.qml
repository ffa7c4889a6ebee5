import QtQuick
import Tindral

DialogFrame {
    id: frame

    component Lesson: Item {
        id: lesson

        property string picture
        property string term

        width: 400
        height: 500

        Picture { sprite: lesson.picture }
        Heading {
            y: 316
            width: parent.width
            term: lesson.term
            color: Theme.gold
        }
        Body {
            y: 384
            width: parent.width
            height: 110
            wrap: true
            autoSize: true
            verticalAlignment: Text.AlignTop
            fontSize: 30
            term: lesson.term + "_TEXT"
        }
    }

    panelWidth: 1400
    panelHeight: 800
    term: "HOW_TO_PLAY"
    onCloseClicked: view.call("OnClose")

    Script {
        id: view
        type: "HowToPlayDialogView"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin

        Lesson { picture: "how_to_aim"; term: "HOW_TO_PLAY_AIM" }
        Lesson { picture: "how_to_shoot"; term: "HOW_TO_PLAY_SHOOT" }
        Lesson { picture: "how_to_win"; term: "HOW_TO_PLAY_WIN" }
    }
    PrimaryButton {
        objectName: "GotIt"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 400
        term: "HOW_TO_PLAY_GOT_IT"
        onClicked: view.call("ClickedGotIt")
    }
}
