import QtQuick
import Tindral

// One owned cue in detail: its card, statistics and what can be done with it.
DialogFrame {
    id: frame

    panelWidth: 1560
    panelHeight: 930
    accent: Theme.purple
    term: "CUE_DETAILS"
    onCloseClicked: view.call("OnClose")

    Script {
        id: view
        type: "CueCardsDialogView"
        property Item m_powerProperty: power
        property Item m_spinProperty: spin
        property Item m_guidelineProperty: guideline
        property Item m_precisionProperty: precision
        property Item m_timeProperty: time
        property Item m_cardNumberInfo: number
        property Item m_cardNameInfo: name
        property Item m_cardTypeInfo: rarity
        property Item m_warningRankUpInfo: noticeText
        property Item m_targetLevelInfo: targetLevelText
        property Item m_gatedWagerText: gatedText
        property Item m_effectsUncommon: effectUncommon
        property Item m_effectsRare: effectRare
        property Item m_effectsEpic: effectEpic
        property Item m_effectsLegendary: effectLegendary
        property Item m_specialEmojiButton: emojiButton
        property Item m_customBtnLevelUp: levelUp
        property Item m_customBtnRankUp: rankUp
        property Item m_cardDisplay: card
        property Item m_useDisabled: useDisabled
        property Item m_useEnabled: useEnabled
        property Item m_notice: notice
        property Item m_targetLevel: targetLevel
        property Item m_cardCoverGlow: cover
        property Item m_gatedWagerGroup: gated
        property Item m_exitButton: frame.closeButton
        property Animator m_cueLevelUpAnim: levelUpAnimator
    }

    Animator {
        id: levelUpAnimator
        Clip { name: "Idle" }
        Clip {
            name: "LevelUp"
            trigger: "levelup"
            next: "Idle"
            ParallelAnimation {
                NumberAnimation { target: coverGlow; property: "opacity"; from: 0; to: 1; duration: 250 }
                NumberAnimation { target: coverGlow; property: "scale"; from: 0.8; to: 1.08; duration: 500; easing.type: Easing.OutBack }
                NumberAnimation { target: burst; property: "opacity"; from: 0; to: 0.9; duration: 300 }
            }
            PauseAnimation { duration: 400 }
            ParallelAnimation {
                NumberAnimation { target: coverGlow; property: "opacity"; to: 0; duration: 500 }
                NumberAnimation { target: burst; property: "opacity"; to: 0; duration: 500 }
            }
            ClipEvent { handler: "OnLevelUpAnimationFinished" }
        }
    }

    component RarityEffect: Node {
        property color tone
        anchors.centerIn: cardPlace
        width: 620
        height: 620
        active: false

        Sunburst { anchors.fill: parent; tint: Qt.alpha(parent.tone, 0.55) }
    }

    Item {
        id: cardPlace
        x: 40
        y: 10
        width: 420
        height: 640
    }

    RarityEffect { id: effectUncommon; tone: "#199ec4" }
    RarityEffect { id: effectRare; tone: "#9f4aff" }
    RarityEffect { id: effectEpic; tone: "#e02500" }
    RarityEffect { id: effectLegendary; tone: "#ffcc00" }

    HomeCueCard {
        id: card
        objectName: "DetailsCard"
        anchors.horizontalCenter: cardPlace.horizontalCenter
        y: cardPlace.y + 26
        scale: 1.15
        transformOrigin: Item.Top
        hit: false
    }

    Node {
        id: cover
        anchors.centerIn: card
        anchors.verticalCenterOffset: 60
        width: 440
        height: 680
        active: false

        Picture { id: burst; anchors.centerIn: parent; width: 760; height: 760; sprite: "fx_rays"; tint: Theme.gold; opacity: 0 }
        Picture { id: coverGlow; anchors.fill: parent; fit: Picture.Stretch; sprite: "fx_card_glow"; tint: Theme.gold; opacity: 0 }
    }

    Column {
        x: 0
        y: 610
        width: 500
        spacing: 0

        Heading { id: name; objectName: "CueName"; width: parent.width; height: 62; fontSize: 56 }
        Body { id: rarity; objectName: "Rarity"; width: parent.width; height: 40; fontSize: 32; font.weight: Font.Black }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Caption { height: 36; term: "CUE_NUMBER"; color: Theme.quietText }
            Caption { id: number; objectName: "CueNumber"; height: 36; color: Theme.quietText }
        }
    }

    Item {
        id: details
        x: 560
        width: parent.width - x
        height: parent.height

        Well {
            id: stats
            width: parent.width
            height: 380

            Column {
                x: 24
                y: 14
                spacing: 8
                CueStatRow { id: power; objectName: "Power"; width: stats.width - 48; glyph: "power" }
                CueStatRow { id: spin; objectName: "Spin"; width: stats.width - 48; glyph: "spin" }
                CueStatRow { id: guideline; objectName: "Guideline"; width: stats.width - 48; glyph: "accuracy" }
                CueStatRow { id: precision; objectName: "Precision"; width: stats.width - 48; glyph: "eye" }
                CueStatRow { id: time; objectName: "Time"; width: stats.width - 48; glyph: "time" }
            }
        }

        Node {
            id: targetLevel
            y: 396
            width: parent.width
            height: 48

            Row {
                anchors.centerIn: parent
                spacing: 10
                Caption { height: 48; term: "CUE_NEXT_LEVEL"; color: Theme.quietText; fontSize: 32 }
                Heading { id: targetLevelText; objectName: "TargetLevel"; height: 48; fontSize: 44; color: Theme.positive }
            }
        }

        Node {
            id: notice
            objectName: "Notice"
            y: 450
            width: parent.width
            height: 100
            active: false

            Well { anchors.fill: parent; color: Qt.darker(Theme.red, 2.6) }
            Glyph { x: 20; anchors.verticalCenter: parent.verticalCenter; size: 52; name: "warning"; tint: Theme.negative }
            Body { id: noticeText; objectName: "NoticeText"; x: 86; width: parent.width - 106; height: parent.height; wrap: true; fontSize: 28 }
        }

        Node {
            id: gated
            objectName: "GatedWager"
            y: 450
            width: parent.width
            height: 100
            active: false

            Well { anchors.fill: parent; color: Qt.darker(Theme.purple, 2.4) }
            Glyph { x: 20; anchors.verticalCenter: parent.verticalCenter; size: 52; name: "lock"; tint: Theme.gold }
            Body { id: gatedText; objectName: "GatedWagerText"; x: 86; width: parent.width - 106; height: parent.height; wrap: true; fontSize: 28 }
        }

        PriceButton {
            id: levelUp
            objectName: "LevelUp"
            x: 0
            y: parent.height - height
            width: 440
            term: "CUE_LEVEL_UP"
            active: false
            onActiveClicked: view.call("ClickLevelUp")
            onUpsellClicked: view.call("ClickLevelUpsell")
            onDisabledClicked: view.call("OnClickDisabledLevelUp")
        }

        PriceButton {
            id: rankUp
            objectName: "RankUp"
            x: 0
            y: parent.height - height
            width: 440
            term: "CUE_RANK_UP"
            hasUpsell: false
            active: false
            onActiveClicked: view.call("OnClickedRankUpGo")
            onDisabledClicked: view.call("OnClickDisabledRankUp")
        }

        Node {
            id: useEnabled
            x: parent.width - 440
            y: parent.height - Theme.buttonHeight
            width: 440
            height: Theme.buttonHeight
            active: false

            PrimaryButton { objectName: "Use"; anchors.fill: parent; term: "CUE_USE"; icon: "glyph_check"; onClicked: view.call("OnClickActiveUseButton") }
        }

        Node {
            id: useDisabled
            x: parent.width - 440
            y: parent.height - Theme.buttonHeight
            width: 440
            height: Theme.buttonHeight
            active: false

            TextButton { objectName: "UseLocked"; anchors.fill: parent; term: "CUE_USE"; dulled: true; onClicked: view.call("OnClickDisabledUseButton") }
        }

        Node {
            id: emojiButton
            x: parent.width - 440 - 120
            y: parent.height - 100
            width: 100
            height: 100
            active: false

            IconButton { anchors.fill: parent; glyph: "emoji"; onClicked: view.call("ClickSpecialEmoji") }
        }
    }
}
