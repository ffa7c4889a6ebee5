import QtQuick
import Tindral

CueEffect {
    regular: "WarriorBurst"
    finale: "WarriorFinale"
    sound: "SFX_Pocket_Warrior"
}
