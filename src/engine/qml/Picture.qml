import QtQuick

// A sprite, at its own size unless given another. `ImageItem` draws it: an `Image` of the sprite, fitted to the
// rectangle by `fit` (Picture.Inside unless given), and in its place, while the picture is tinted, grey, a part of its
// sprite or filled short of 1 (`fillMode`, Picture.LeftToRight unless given), the shader `picture` once the image has
// been read. Pictures from files are read off the main thread: the first shows a frame or two later, and on a change of
// sprite the last one stays until the next has been read, so that a change leaves no gap and makes no frame wait for a
// file (`Image::pictureUrl`). Painted sprites are made at once, as their catalogue lives on the main thread.
ImageNode {
    enum Fit { Inside, Stretch, Cover }
    enum FillMode { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise }

    drawsSprite: true
}
