import QtQuick
import Tindral

// The game's title picture, with room for a bar or a button from 340 below the middle.
Backdrop {
}
