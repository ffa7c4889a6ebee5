import Tindral

// The gap after the last card of a list.
Node {
    width: 60
    height: 600

    LayoutElement {}
}
