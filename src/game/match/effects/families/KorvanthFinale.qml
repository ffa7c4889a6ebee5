import QtQuick
import Tindral

KorvanthBurst {
    grand: true
}
