import QtQuick
import Tindral

// All the pictures that the content databases name, on one sheet.
Backdrop {
    id: page

    // Each shelf is [the height of its pictures, their names]. They are given when the page is made, as the pictures
    // of a repeater become scene objects only then.
    required property var shelves

    Column {
        anchors.centerIn: parent
        spacing: 8

        Repeater {
            model: page.shelves

            Flow {
                id: shelf

                required property var modelData

                width: 1880
                spacing: 6

                Repeater {
                    model: shelf.modelData[1]

                    // A name "base+overlay" draws the overlay on its base.
                    Item {
                        id: entry

                        required property string modelData
                        readonly property var layers: modelData.split("+")

                        width: base.width
                        height: shelf.modelData[0]

                        Picture {
                            id: base

                            width: height * nativeSize.x / Math.max(nativeSize.y, 1)
                            height: entry.height
                            sprite: entry.layers[0]
                        }

                        Picture {
                            anchors.fill: base
                            shows: entry.layers.length > 1
                            sprite: entry.layers[entry.layers.length - 1]
                        }
                    }
                }
            }
        }
    }
}
