import QtQuick
import Tindral

// An action that is paid for with gems or money.
TextButton {
    tone: Theme.purple
}
