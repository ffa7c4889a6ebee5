import QtQuick
import Tindral

// The bar of a loader. Its figure is dark over the filled part and light over the rest.
ProgressBar {
    id: bar

    readonly property alias darkLabel: dark

    height: 56
    fill: 0

    Item {
        width: bar.fill > 0 ? bar.height - 3 + (bar.width - bar.height) * bar.fill : 0
        height: bar.height
        clip: true

        // Covers the light figure.
        Item {
            width: bar.width
            height: bar.height

            BarFill { share: bar.fill }
        }
        Body {
            id: dark
            objectName: "Progress"
            width: bar.width
            height: bar.height
            color: Theme.night
            fontSize: bar.label.fontSize
            font.weight: Font.Black
        }
    }
}
