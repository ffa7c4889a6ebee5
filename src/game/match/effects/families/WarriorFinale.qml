import QtQuick
import Tindral

WarriorBurst {
    grand: true
}
