import QtQuick
import Tindral

// Slowly turning rays, to stand behind a reward.
Picture {
    id: burst

    sprite: "fx_rays"
    tint: Theme.gold

    NumberAnimation on rotation {
        running: burst.visible
        from: 0
        to: 360
        duration: 30000
        loops: Animation.Infinite
    }
}
