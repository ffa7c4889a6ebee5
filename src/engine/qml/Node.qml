import QtQuick
import Tindral

// A scene object. Everything that code touches is a Node; decoration inside it is plain QML. Its values are those of
// `NodeItem`: `active`, `hit` (whether the pointer stops at its rectangle), `drawn` (switched by a CanvasLayer), and
// `pivot`, `anchorMin` and `anchorMax`, shares of the own and of the parent's rectangle with y up ("0.5,0.5" unless
// given; the maximum follows the minimum), which are read once, when the object is made. It shows while it is active
// and drawn, unless `shows` is given, which then decides alone.
NodeItem {}
