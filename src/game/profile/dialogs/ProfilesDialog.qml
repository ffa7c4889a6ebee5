import QtQuick
import Tindral

// The player's own page, on two tabs: the statistics with the avatar and name, and the settings.
DialogFrame {
    id: frame

    // Written by the view: the DialogId of the page shown.
    property int page: 2

    panelWidth: 1720
    panelHeight: 960
    accent: Theme.blue
    term: "PROFILE_TITLE"
    onCloseClicked: view.call("OnCloseProfilesDialogView")

    Script {
        id: view

        property Item d_profiles: statistics
        property Item m_settingsHolder: settingsHolder
        property string m_settingsPage: "ProfileSettingsPage"

        type: "ProfilesDialogView"
    }

    Row {
        spacing: Theme.smallGap

        TabButton {
            objectName: "StatisticsTab"
            width: 320
            term: "PROFILE_TAB_STATS"
            selected: frame.page === 2
            onClicked: view.call("SelectSubProfile")
        }
        TabButton {
            objectName: "SettingsTab"
            width: 320
            term: "PROFILE_TAB_SETTINGS"
            selected: frame.page === 17
            onClicked: view.call("SelectSubSettings")
        }
    }

    ProfileStatisticsPage {
        id: statistics
        y: 100
        width: parent.width
        height: parent.height - y
        onEditAvatar: view.call("OnClickProfileAvatarEdit")
    }

    // The settings page (ProfileSettingsPage), which is not seen before its tab is chosen: made over the frames after
    // the opening, or at once when its tab is chosen first.
    Node {
        id: settingsHolder
        y: 100
        width: parent.width
        height: parent.height - y
        active: false
    }

}
