import QtQuick
import Tindral

// The login streak's seven days. While a reward waits, claiming is the only way out; otherwise it counts down.
DialogFrame {
    id: frame

    panelWidth: 1780
    // Once every day is claimed there is nothing to press below the days.
    panelHeight: clock.active ? 860 : claim.active ? 760 : 660
    accent: Theme.purple
    term: "DAILYREW_TITLE"
    onCloseClicked: view.call("OnClose")

    Script {
        id: view

        property list<Item> m_rewardCards: [day1, day2, day3, day4, day5, day6, day7]
        property Item m_footer: footer
        property Item m_timeDisplayText: countdown
        property Item m_claimBtn: claim
        property Item m_exitBtn: frame.closeButton
        property Item m_clockWorks: clock

        type: "LoginDailyRewardsDialog"
    }

    Item {
        id: days

        anchors.horizontalCenter: parent.horizontalCenter
        width: 7 * 220 + 6 * 16
        height: 420

        LoginRewardCard { id: day1; objectName: "Day1"; x: 0 * 236 }
        LoginRewardCard { id: day2; objectName: "Day2"; x: 1 * 236 }
        LoginRewardCard { id: day3; objectName: "Day3"; x: 2 * 236 }
        LoginRewardCard { id: day4; objectName: "Day4"; x: 3 * 236 }
        LoginRewardCard { id: day5; objectName: "Day5"; x: 4 * 236 }
        LoginRewardCard { id: day6; objectName: "Day6"; x: 5 * 236 }
        LoginRewardCard { id: day7; objectName: "Day7"; x: 6 * 236 }
    }

    Body {
        id: footer
        objectName: "Footer"
        anchors.horizontalCenter: parent.horizontalCenter
        y: days.height + 22
        width: parent.width
        height: 44
        color: Theme.quietText
        term: "DAILYREW_FOOTER"
    }

    Node {
        id: clock
        objectName: "Clock"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 560
        height: Theme.buttonHeight

        Well { anchors.fill: parent; radius: height / 2 }
        Glyph { x: 28; anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 56; tint: Theme.gold }
    }
    Heading {
        id: countdown
        objectName: "NextIn"
        anchors.horizontalCenter: clock.horizontalCenter
        anchors.horizontalCenterOffset: 36
        anchors.verticalCenter: clock.verticalCenter
        width: 440
        height: 70
        fontSize: 52
    }

    PrimaryButton {
        id: claim
        objectName: "Claim"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 460
        term: "DAILYREW_CLAIM"
        icon: "icon_gift"
        active: false
        onClicked: view.call("OnClickClaim")
    }
}
