import QtQuick
import Tindral

Well {
    width: 620
    height: 104

    Heading { id: rank; objectName: "Rank"; width: 110; height: parent.height; color: Theme.quietText }
    DynamicAvatar { x: 110; y: 6; size: 92; nameLabel: name; rankLabel: rank; goldLabel: gold }
    Body { id: name; x: 220; width: 220; height: parent.height; horizontalAlignment: Text.AlignLeft }
    Body { id: gold; x: 440; width: 160; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.gold }
}
