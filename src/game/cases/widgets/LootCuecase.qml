import QtQuick
import Tindral

// A cue case that shows the case of `CuecaseId` once a peek has told its rarity and cover. Give it a width.
Node {
    id: root

    implicitWidth: 512
    implicitHeight: width * 7 / 8

    Script {
        type: "LootCuecaseComponent"
        property list<Item> m_lootBoxes: [case1, case2, case3, case4, case5]
        property list<Item> m_lootBoxCovers: [cover1, cover2, cover3, cover4, cover5]
        property list<Item> m_lootBoxGlows: [glow1, glow2, glow3, glow4, glow5]
    }

    component Glow: Picture {
        property int rarity
        anchors.centerIn: parent
        width: root.width * 1.3
        height: width
        sprite: "fx_glow"
        tint: Theme.rarityColor(rarity)
        active: false
    }
    component Shell: Picture {
        anchors.fill: parent
        active: false
    }

    Glow { id: glow1; rarity: 1 }
    Glow { id: glow2; rarity: 2 }
    Glow { id: glow3; rarity: 3 }
    Glow { id: glow4; rarity: 4 }
    Glow { id: glow5; rarity: 5 }
    Shell { id: case1; sprite: "case_1" }
    Shell { id: case2; sprite: "case_2" }
    Shell { id: case3; sprite: "case_3" }
    Shell { id: case4; sprite: "case_4" }
    Shell { id: case5; sprite: "case_5" }
    Shell { id: cover1 }
    Shell { id: cover2 }
    Shell { id: cover3 }
    Shell { id: cover4 }
    Shell { id: cover5 }
}
