import QtQuick
import Tindral

CueEffect {
    regular: "KorvanthBurst"
    finale: "KorvanthFinale"
    sound: "SFX_Pocket_Korvanth"
}
