import QtQuick
import Tindral

// The statistics page of the profile: the avatar and name, level and progress, four figures and the next reward.
Node {
    id: page

    // Named as a template's root is, although the dialog holds it inline, so that a run can tell that it was shown.
    objectName: "ProfileStatisticsPage"

    signal editAvatar

    Script {
        id: view

        property Item m_coinsEarnedInfo: gold.value
        property Item m_winPercentageInfo: winRate.value
        property Item m_gamesWonInfo: won.value
        property Item m_bestStreakInfo: streak.value
        property Item m_playerProgress: bar.label
        property Item m_playerLevelInfo: level
        property Item m_playerBar: bar
        property list<Item> m_rewards: [reward0, reward1, reward2]
        property Item m_avatarView: portrait
        property Item m_avatarHolder: holder
        property Item m_placementVersionOld: oldName
        property Item m_placementVersionNew: nameEdit
        property Item m_playerNameDisplay: plainName

        type: "PlayerProfileSubDialogView"
    }

    Panel {
        id: card
        width: 520
        height: parent.height

        Node {
            id: holder
            x: (card.width - width) / 2
            y: 30
            width: 300
            height: 300

            Sunburst { anchors.centerIn: parent; width: 420; height: width; tint: Theme.lit(Theme.blue, 0.3) }
            DynamicAvatar {
                id: portrait
                objectName: "ProfileAvatar"
                anchors.fill: parent
                size: 300
            }
            IconButton {
                objectName: "EditAvatar"
                x: parent.width - width + 6
                y: parent.height - height - 6
                size: 88
                round: true
                glyph: "edit"
                tone: Theme.purple
                onClicked: page.editAvatar()
            }
        }

        Node {
            id: nameEdit
            objectName: "NameEdit"
            x: Theme.gap
            y: 360
            width: card.width - 2 * Theme.gap
            height: 96

            Script {
                id: nameController
                type: "PlayerNameEditController"
                property Item m_displayText: name
            }
            Well {
                anchors.fill: parent
                Heading {
                    id: name
                    objectName: "ProfileName"
                    x: Theme.gap
                    width: parent.width - x - editName.width - Theme.gap
                    height: parent.height
                    fontSize: 48
                    horizontalAlignment: Text.AlignLeft
                }
            }
            IconButton {
                id: editName
                objectName: "EditName"
                x: parent.width - width - 6
                y: 6
                size: 84
                glyph: "edit"
                tone: Theme.blue
                onClicked: nameController.call("OnClickEditPlayerName")
            }
        }
        Node {
            id: oldName
            x: Theme.gap
            y: 360
            width: card.width - 2 * Theme.gap
            height: 96

            Heading {
                id: plainName
                anchors.fill: parent
                fontSize: 48
            }
        }

        Node {
            x: Theme.gap
            y: 490
            width: card.width - 2 * Theme.gap
            height: 120

            Picture {
                id: levelBadge
                width: 112
                height: 112
                sprite: "home_level"

                Heading {
                    id: level
                    objectName: "ProfileLevel"
                    anchors.fill: parent
                    anchors.margins: 18
                    fontSize: 52
                }
            }
            Caption {
                x: levelBadge.width + Theme.smallGap
                y: 6
                width: parent.width - x
                height: 36
                term: "PROFILE_LEVEL_PROGRESS"
                horizontalAlignment: Text.AlignLeft
            }
            ProgressBar {
                id: bar
                objectName: "ProfileProgress"
                x: levelBadge.width + Theme.smallGap
                y: 50
                width: parent.width - x
                height: 48
                fill: 0
                tone: Theme.lit(Theme.purple, 0.12)
            }
        }
    }

    Grid {
        id: figures
        x: card.width + Theme.gap
        width: parent.width - x
        columns: 2
        spacing: Theme.gap

        ProfileFigure { id: gold; objectName: "GoldWon"; width: (figures.width - Theme.gap) / 2; icon: "shop_gold_3"; term: "PROFILE_GOLD_WON"; tone: Theme.gold }
        ProfileFigure { id: winRate; objectName: "WinRate"; width: (figures.width - Theme.gap) / 2; icon: "icon_star"; term: "PROFILE_WIN_RATE"; tone: Theme.positive }
        ProfileFigure { id: won; objectName: "GamesWon"; width: (figures.width - Theme.gap) / 2; icon: "icon_trophy"; term: "PROFILE_GAMES_WON"; tone: Theme.gem }
        ProfileFigure { id: streak; objectName: "BestStreak"; width: (figures.width - Theme.gap) / 2; icon: "icon_streak"; term: "PROFILE_BEST_STREAK"; tone: Theme.amber }
    }

    Panel {
        x: figures.x
        y: parent.height - height
        width: figures.width
        height: 270

        CaseArt {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 260
            shell: "case_2"
        }
        Heading {
            x: 310
            y: 22
            width: parent.width - x - Theme.gap
            height: 60
            term: "PROFILE_NEXT_REWARD"
            fontSize: 46
            horizontalAlignment: Text.AlignLeft
        }
        Body {
            x: 310
            y: 92
            width: 330
            height: 150
            term: "PROFILE_NEXT_REWARD_TEXT"
            wrap: true
            horizontalAlignment: Text.AlignLeft
            color: Theme.quietText
        }
        ProfileRewardSlot { id: reward0; objectName: "NextReward0"; x: 664 }
        ProfileRewardSlot { id: reward1; objectName: "NextReward1"; x: 664 + 146 }
        ProfileRewardSlot { id: reward2; objectName: "NextReward2"; x: 664 + 2 * 146 }
    }
}
