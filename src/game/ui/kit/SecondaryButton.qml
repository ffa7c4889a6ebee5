import QtQuick
import Tindral

// Any action but the main one.
TextButton {
    tone: Theme.blue
}
