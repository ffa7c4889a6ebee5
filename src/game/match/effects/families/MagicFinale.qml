import QtQuick
import Tindral

MagicBurst {
    grand: true
}
