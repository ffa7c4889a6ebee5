import QtQuick
import Tindral

// The one main action of a screen.
TextButton {
    tone: Theme.green
}
