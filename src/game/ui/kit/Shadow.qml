import QtQuick
import Tindral

// A soft shadow under its parent. Its values are those of `ShadowItem`: `drop` (8) and `reach` (34); the item follows
// the parent's size and shows Theme.shadowSprite.
ShadowItem {
    z: -1
    border { left: 64; top: 64; right: 64; bottom: 64 }
    opacity: 0.5
}
