import QtQuick
import Tindral

// An action that loses something: leave, forfeit, sacrifice.
TextButton {
    tone: Theme.red
}
