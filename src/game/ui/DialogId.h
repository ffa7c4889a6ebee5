#pragma once

namespace quorvel {

/// The name by which a dialog is opened. The sub-dialogs are pages inside another dialog.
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

} // namespace quorvel
