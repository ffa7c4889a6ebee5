import QtQuick

// A sprite, at its own size unless given another.
ImageNode {
    id: picture

    enum Fit { Inside, Stretch, Cover }
    enum FillMode { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise }

    // Picture.Inside and Picture.LeftToRight. The bindings below compare with the numbers of Fit (Inside 0, Cover 2),
    // as looking an enumeration up by its type's name makes garbage for the script engine in every picture.
    property int fit: 0
    property int fillMode: 0

    // The first picture from a file is read off the main thread and shows a frame or two later; a later change of sprite
    // on screen is read at once, so that it leaves no gap (the address says which, `Image::pictureUrl`). Painted
    // sprites are made at once, as their catalogue lives on the main thread.
    onSpriteUrlChanged: image.source = spriteUrl

    Image {
        id: image

        readonly property real fitted: {
            const across = picture.width / Math.max(picture.nativeWidth, 1);
            const down = picture.height / Math.max(picture.nativeHeight, 1);
            return Math.min(across, down);
        }

        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        width: picture.fit === 0 ? picture.nativeWidth * fitted : picture.width
        height: picture.fit === 0 ? picture.nativeHeight * fitted : picture.height
        fillMode: picture.fit === 2 ? Image.PreserveAspectCrop : Image.Stretch
        // Art of two thirds of the screen's height or more is drawn at about its own size, and needs no smaller copies,
        // which would take a third more memory and time to make. The choice goes by the sprite alone, so that all
        // pictures of one texture agree.
        mipmap: Math.max(picture.nativeWidth, picture.nativeHeight) < 700
        opacity: picture.tintAlpha
        visible: picture.imageShown && !effect.active
    }

    // The effect is made once its picture has been read (status 1, Image.Ready): one made while a picture read off the
    // main thread is on its way takes no texture from the hidden image, and draws nothing.
    Loader {
        id: effect

        anchors.fill: image
        active: picture.shaded && picture.nativeWidth > 0 && image.status === 1
                && GraphicsInfo.api !== GraphicsInfo.Software
        visible: picture.imageShown
        sourceComponent: Material {
            readonly property Image source: image
            readonly property color tint: picture.tint
            // A covering picture shows only the middle of its sprite.
            readonly property point crop: Qt.point(image.width / image.paintedWidth, image.height / image.paintedHeight)
            readonly property point uvOffset: picture.uvOffset
            readonly property point uvSize: picture.uvSize
            readonly property real grey: picture.greyscale ? 1 : 0
            readonly property real fill: picture.fill
            readonly property real fillMode: picture.fillMode

            shader: "picture"
        }
    }
}
