import QtQuick
import Tindral

// The player's gold, or with `gems` the gems, kept up to date by a ResourceView.
CurrencyCounter {
    id: counter

    property bool gems: false

    icon: gems ? "icon_gem" : "icon_gold"
    onTextChanged: {
        if (visible)
            bump.restart();
    }

    Script {
        type: "ResourceView"
        property int currencyType: counter.gems ? 2 : 1
        property Item m_cValue: counter.label
    }

    SequentialAnimation {
        id: bump
        NumberAnimation { target: counter.picture; property: "scale"; to: 1.15; duration: Theme.quick }
        NumberAnimation { target: counter.picture; property: "scale"; to: 1; duration: Theme.normal; easing.type: Easing.OutCubic }
    }
}
