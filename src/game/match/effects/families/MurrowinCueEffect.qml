import QtQuick
import Tindral

CueEffect {
    regular: "MurrowinBurst"
    finale: "MurrowinFinale"
    sound: "SFX_Pocket_Murrowin"
}
