#pragma once

#include <string_view>

namespace quorvel {

/// The dialogs that the dialog manager can open, and the pages ("SubDialog") that other dialogs hold.
enum class DialogId {
    None = 0,
    ProfilesDialog = 1,
    PlayerProfileSubDialog = 2,
    NotificationsSubDialog = 3,
    OptionsSubDialog = 4,
    CuesDialog = 5,
    SelectCueDialog = 6,
    BuyCueDialog = 7,
    ShopBuyOffer = 8,
    ShopBuyResource = 9,
    ShopBuyLoot = 10,
    RankupAnimationDialog = 11,
    PlayerLevelUpDialog = 12,
    LootDetailsDialog = 13,
    FastGameAccessDialog = 14,
    EulaDialog = 15,
    LootBoxOpeningDialog = 16,
    SettingsSubDialog = 17,
    UpsellDialog = 18,
    PleaseWaitDialogAsLoader = 19,
    RankupAnimationDialogV2 = 20,
    PurchaseDetailsDialog = 21,
    HowToPlayDialog = 22,
    BoosterDialog = 23,
    OneTimeOfferDialog = 24,
    InterstitialDialog = 25,
    ZorvenleagueDialog = 26,
    ZorvenleaguePlayerPromotionDialog = 27,
    ZorvenleaguePlayerStatusDialog = 28,
    AvatarSelectionDialog = 29,
    LootBoxOpeningDialogZorvenleague = 30,
    ZorvenleaguePlayerStatusDialogV2 = 31,
    OneTimePromotionOfferDialog = 32,
    GatedWagersDialog = 33,
    LanguageSelectionDialog = 34,
    LoginDailyRewardsDialog = 35,
    ClaimDailyRewardsDialog = 36,
    ChangePlayerNameDialog = 37,
};

/// The member's name, which is also that of its template; empty for a number that is no member.
std::string_view nameOf(DialogId id);

} // namespace quorvel
