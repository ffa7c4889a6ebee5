import QtQuick
import Tindral

CueEffect {
    regular: "ThessamirBurst"
    finale: "ThessamirFinale"
    sound: "SFX_Pocket_Thessamir"
}
