#pragma once

#include <string_view>

namespace quorvel {

/// The popups that the popup manager can open.
enum class PopupId {
    None = 0,
    WaitingPopup = 1,
    InGameSettingsPopup = 2,
    SettingsPopup = 3,
    DisconnectionPopup = 4,
    WarningPopup = 5,
    ErrorPopup = 6,
    SimpleConfirmationPopup = 7,
    NoticePopup = 8,
    GameOverPopup = 9,
    InGamePlayerProfilePopup = 10,
    InGameCueSelectionPopup = 11,
    WaitingPopupAsLoaderDesign = 12,
    PurchaseStatePopup = 13,
    PurchaseConfirmationPopup = 14,
    NotEnoughResourcesPopup = 15,
    GameUpdatePopup = 16,
    OneTimeOfferPopup = 17,
    NotEnoughResourcesPopupV2 = 18,
    LowOnCopiesPopup = 19,
    LowOnGoldPopup = 20,
    LowOnGemsPopup = 21,
    RoomLockedPopup = 22,
    PurchaseConfirmationGoldPopup = 23,
    PurchaseStatePopupWithVFX = 24,
    LanguageSettingsConfirmationPopup = 25,
    CueUpgradeRewardPopup = 26,
    /// The store's own sheet, which asks to buy a product with real money and charges nothing.
    StoreSheetPopup = 27,
};

/// The member's name, which is also that of its template; empty for a number that is no member.
std::string_view nameOf(PopupId id);

} // namespace quorvel
