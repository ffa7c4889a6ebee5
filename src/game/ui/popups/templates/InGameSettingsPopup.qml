import QtQuick
import Tindral

// The settings during a match.
SettingsPopup {
    acceptTerm: "POPUP_RESUME"
}
