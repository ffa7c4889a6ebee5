import QtQuick
import Tindral

// The slider for one of the two volumes.
Well {
    id: row

    property alias glyph: symbol.name
    property alias term: caption.term
    // A SoundType: 0 for effects, 1 for music.
    property int volumeType

    width: parent.width
    height: 112

    Glyph {
        id: symbol
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        size: 56
        tint: Theme.quietText
    }
    Body {
        id: caption
        x: 104
        width: slider.x - x - Theme.gap
        height: parent.height
        horizontalAlignment: Text.AlignLeft
    }
    Script {
        id: volume
        type: "CustomSlider"
        property Item volumeSlider: slider
        property int volumeType: row.volumeType
    }
    ValueSlider {
        id: slider
        objectName: row.volumeType === 1 ? "MusicVolume" : "EffectsVolume"
        x: parent.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 480
        onMoved: volume.call("OnVolumeSliderChanged")
    }
}
