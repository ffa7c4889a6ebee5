import QtQuick
import Tindral

CueEffect {
    regular: "MagicBurst"
    finale: "MagicFinale"
    sound: "SFX_Pocket_Magic"
}
