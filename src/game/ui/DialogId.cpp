/*
 * Turns a dialog id into its name by using the id's number as an index into a table.
 */
#include "game/ui/DialogId.h"

#include "game/model/tools/EnumNames.h"

namespace quorvel {

std::string_view nameOf(DialogId id) {
    // The order must follow the enum's numbers without a gap: id 5 reads the sixth entry,
    // "CuesDialog". A new member needs its name at the same position, since a missing or swapped
    // entry would give every id after it, or both swapped ones, the name of another dialog's
    // template.
    static constexpr std::string_view names[] = {
        "None",
        "ProfilesDialog",
        "PlayerProfileSubDialog",
        "NotificationsSubDialog",
        "OptionsSubDialog",
        "CuesDialog",
        "SelectCueDialog",
        "BuyCueDialog",
        "ShopBuyOffer",
        "ShopBuyResource",
        "ShopBuyLoot",
        "RankupAnimationDialog",
        "PlayerLevelUpDialog",
        "LootDetailsDialog",
        "FastGameAccessDialog",
        "EulaDialog",
        "LootBoxOpeningDialog",
        "SettingsSubDialog",
        "UpsellDialog",
        "PleaseWaitDialogAsLoader",
        "RankupAnimationDialogV2",
        "PurchaseDetailsDialog",
        "HowToPlayDialog",
        "BoosterDialog",
        "OneTimeOfferDialog",
        "InterstitialDialog",
        "ZorvenleagueDialog",
        "ZorvenleaguePlayerPromotionDialog",
        "ZorvenleaguePlayerStatusDialog",
        "AvatarSelectionDialog",
        "LootBoxOpeningDialogZorvenleague",
        "ZorvenleaguePlayerStatusDialogV2",
        "OneTimePromotionOfferDialog",
        "GatedWagersDialog",
        "LanguageSelectionDialog",
        "LoginDailyRewardsDialog",
        "ClaimDailyRewardsDialog",
        "ChangePlayerNameDialog",
    };
    return nameAt(names, id);
}

} // namespace quorvel
