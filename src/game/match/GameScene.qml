import QtQuick
import Tindral

// PENDING(match): the roots "GameCamera" and "GameScreenRoot", the latter with the child "GameScript".
Scene {}
