import QtQuick
import Tindral

ThessamirBurst {
    grand: true
}
