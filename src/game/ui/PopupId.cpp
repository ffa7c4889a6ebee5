/*
 * Looks up a popup's name in a table indexed by the id's number.
 */
#include "game/ui/PopupId.h"

#include "game/model/tools/EnumNames.h"

namespace quorvel {

std::string_view nameOf(PopupId id) {
    // Entry n belongs to the member with number n, counted from "None" at 0, so id 9 gives
    // "GameOverPopup". Names are added at the end together with their member; one inserted in the
    // middle would shift all that follow.
    static constexpr std::string_view names[] = {
        "None",
        "WaitingPopup",
        "InGameSettingsPopup",
        "SettingsPopup",
        "DisconnectionPopup",
        "WarningPopup",
        "ErrorPopup",
        "SimpleConfirmationPopup",
        "NoticePopup",
        "GameOverPopup",
        "InGamePlayerProfilePopup",
        "InGameCueSelectionPopup",
        "WaitingPopupAsLoaderDesign",
        "PurchaseStatePopup",
        "PurchaseConfirmationPopup",
        "NotEnoughResourcesPopup",
        "GameUpdatePopup",
        "OneTimeOfferPopup",
        "NotEnoughResourcesPopupV2",
        "LowOnCopiesPopup",
        "LowOnGoldPopup",
        "LowOnGemsPopup",
        "RoomLockedPopup",
        "PurchaseConfirmationGoldPopup",
        "PurchaseStatePopupWithVFX",
        "LanguageSettingsConfirmationPopup",
        "CueUpgradeRewardPopup",
        "StoreSheetPopup",
    };
    return nameAt(names, id);
}

} // namespace quorvel
