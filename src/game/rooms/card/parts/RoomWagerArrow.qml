import QtQuick
import Tindral

IconButton {
    size: 72
    tone: Theme.blue
    active: false
}
