import QtQuick
import Tindral

// A plain tile of a cue: name, level, cards and rarity, coloured by its rarity; a tap opens its details.
Tappable {
    id: tile

    objectName: "CueTile"
    implicitWidth: 240
    implicitHeight: 340
    onClicked: view.call("OnClick")

    Script {
        id: view
        type: "CueCardView"
        property Item m_whiteFader: fader
        property Item m_hexagonTop: hexagon
        property Item m_cueImage: art
        property Item m_bottomFiller: filler
        property Item m_border: rim
        property Item m_progressBar: bar
        property Item m_cardName: name
        property Item m_progress: count
        property Item m_level: level
        property list<Item> stars: [s1, s2, s3, s4, s5, s6]
        property Item m_content: content
        property Item m_tap_area: tapArea
    }

    Node {
        id: content
        anchors.fill: parent

        Picture { id: rim; anchors.fill: parent; sprite: "fx_card_glow"; fit: Picture.Stretch }
        Rectangle { anchors.fill: parent; anchors.margins: 12; radius: 18; color: Theme.night }
        Picture { id: fader; anchors.fill: parent; anchors.margins: 12; sprite: "fx_shine"; fit: Picture.Stretch; opacity: 0.5 }
        Picture { id: art; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 180; height: 180; sprite: "cue_card_back" }
        Picture { id: hexagon; x: 14; y: 14; width: 56; height: 56; sprite: "fx_circle" }
        Heading { id: level; x: 14; y: 18; width: 56; height: 52; fontSize: 38; color: Theme.night }
        Node {
            x: 14
            y: 226
            width: parent.width - 28
            height: 28

            HorizontalLayout { spacing: 2 }
            Glyph { id: s1; size: 28; name: "star"; tint: Theme.gold }
            Glyph { id: s2; size: 28; name: "star"; tint: Theme.gold }
            Glyph { id: s3; size: 28; name: "star"; tint: Theme.gold }
            Glyph { id: s4; size: 28; name: "star"; tint: Theme.gold }
            Glyph { id: s5; size: 28; name: "star"; tint: Theme.gold }
            Glyph { id: s6; size: 28; name: "star"; tint: Theme.gold }
        }
        Body { id: name; objectName: "Name"; x: 14; y: 258; width: parent.width - 28; height: 36; fontSize: 28; font.weight: Font.Black }
        Picture { id: filler; x: 12; y: parent.height - 46; width: parent.width - 24; height: 34; sprite: "fx_circle"; fit: Picture.Stretch; opacity: 0.35 }
        ProgressBar { id: bar; x: 22; y: parent.height - 42; width: parent.width - 44; height: 26; tone: Theme.green }
        Body { id: count; objectName: "Count"; x: 22; y: parent.height - 42; width: parent.width - 44; height: 26; fontSize: 22; font.weight: Font.Black }
    }
    Node { id: tapArea; anchors.fill: parent; active: false }
}
