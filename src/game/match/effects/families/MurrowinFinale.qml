import QtQuick
import Tindral

MurrowinBurst {
    grand: true
}
