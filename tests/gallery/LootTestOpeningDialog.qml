import QtQuick
import Tindral

// The case opening with the developer's made-up rewards laid on it.
LootBoxOpeningDialog {
    Script {
        type: "LootRewardsTest"
        property var myTestList: [
            { "ID": 1, "RewardType": "gold", "RewardAmount": 1500 },
            { "ID": 2, "RewardType": "gem", "RewardAmount": 30 },
            { "ID": 3, "RewardType": "cuecard", "CueName": "Viper", "CueRarity": "1", "RewardAmount": 12 },
            { "ID": 4, "RewardType": "cuecard", "CueName": "Black Widow", "CueRarity": "3", "RewardAmount": 3 }
        ]
    }
}
