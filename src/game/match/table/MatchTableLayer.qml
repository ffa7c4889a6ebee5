import QtQuick
import Tindral

// The table and all that lies on it. Its own units never change with the window: it is scaled as a whole.
Node {
    id: table

    readonly property real unitsPerCentimetre: 6
    readonly property Script view: tableView
    readonly property Script cueScript: cue.view
    readonly property Script handScript: hand.view
    readonly property Item effectLayer: effects
    readonly property Item frameLayer: belowFrame
    readonly property Item guidelineLayer: guideline
    readonly property Item cueLayer: cue

    // The outer edge of the frame, as assets/art/match/tables.py draws it.
    width: 268 * unitsPerCentimetre
    height: width * 1264 / 2216

    Script {
        id: tableView
        type: "TableView"
        property string m_ballTemplate: "PoolBall"
        property string m_outlineTemplate: "TableLine"
        property Item m_cBallsUnderTableAmbientOcclusionContainer: shadowsUnderTable
        property Item m_cBallsUnderTableContainer: ballsUnderTable
        property Item m_cBallsOnTableAmbientOcclusionContainer: shadowsOnTable
        property Item m_cBallsOnTableContainer: ballsOnTable
        property Item m_cCueBallContainer: cueBallOnTable
        property Item m_cPlayAreaReferencePointLeft: referenceLeft
        property Item m_cPlayAreaReferencePointRight: referenceRight
        property Item m_cDebugTableOutlineRoot: outline
        property list<Item> m_floorImages: [floor.topLeft, floor.topRight, floor.bottomLeft, floor.bottomRight]
        property list<Item> m_frameImages: [frame.topLeft, frame.topRight, frame.bottomLeft, frame.bottomRight]
        property list<Item> m_cornerPocketImages: [pocket0, pocket2, pocket3, pocket5]
        property list<Item> m_middlePocketImages: [pocket1, pocket4]
        property Item m_cClothImage: cloth
    }
    Script {
        type: "FloorScaler"
        property Item m_cFloorContainer: floor
        property Item m_cFrameImage: frame.topLeft
    }
    Script {
        type: "TableShadowAdjuster"
        property Item m_cShadow: shadow
        property Item m_cTableFrame: frame.topLeft
    }
    Script {
        type: "TableSkinHandler"
        property Script m_tableView: tableView
        property Script m_cueScript: cue.view
        property int m_defaultFamily: 4
        property int m_dragonFamily: 5
        property string m_cDefaultCue: "cue_301"
        property string m_cDragonCue: "cue_404"
    }

    Node { id: referenceLeft; x: table.width / 2 - 115 * table.unitsPerCentimetre; y: table.height / 2 }
    Node { id: referenceRight; x: table.width / 2 + 115 * table.unitsPerCentimetre; y: table.height / 2 }

    SkinQuarters {
        id: floor
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        width: 1760
        height: 1120
        sprite: "table_1_floor_small"
    }
    Picture { id: shadow; anchors.centerIn: parent; sprite: "table_shadow" }
    SkinPicture {
        id: cloth
        anchors.fill: parent
        sprite: "table_1_cloth_small"

        Image {
            anchors.fill: parent
            anchors.margins: 60
            source: Theme.spriteUrl("table_felt")
            fillMode: Image.Tile
            asynchronous: true
        }
    }
    Node {
        anchors.fill: parent

        TablePocket { id: pocket0; place: 0 }
        TablePocket { id: pocket1; place: 1 }
        TablePocket { id: pocket2; place: 2 }
        TablePocket { id: pocket3; place: 3 }
        TablePocket { id: pocket4; place: 4 }
        TablePocket { id: pocket5; place: 5 }
    }

    Node {
        id: belowFrame
        objectName: "BelowFrame"
        anchors.fill: parent

        Node { id: shadowsUnderTable; anchors.fill: parent }
        Node { id: ballsUnderTable; anchors.fill: parent }
        SkinQuarters { id: frame; anchors.fill: parent; sprite: "table_1_frame_small" }
        Node { id: shadowsOnTable; anchors.fill: parent }
        Node { id: ballsOnTable; anchors.fill: parent }
        Node { id: cueBallOnTable; anchors.fill: parent }
        Node { id: outline; anchors.fill: parent }
    }
    Node { id: effects; anchors.fill: parent }
    AimGuideline { id: guideline; objectName: "GuidelineContainer"; anchors.fill: parent }
    CueStick { id: cue; objectName: "CueContainer"; anchors.fill: parent; guideline: guideline }
    BallInHand { id: hand; anchors.fill: parent; z: 3; cueScript: cue.view }
}
