#include "game/network/MessagePropegator2.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/FriendList.h"
#include "game/model/player/Wallet.h"

namespace quorvel {

MessagePropegator2::MessagePropegator2() {
    // The friend list subscribes as it is made, and must not miss the list that follows the login.
    FriendList::getFriendList();
}

MessagePropegator2& MessagePropegator2::getMessagePropegator() {
    return instanceOf<MessagePropegator2>();
}

void MessagePropegator2::loungeLoginOK(const LoginRecord& login) {
    Log::info("loungeLoginOK");
    LoungeLoginOKFirst(login);
    LoungeLoginOK(login);
}

void MessagePropegator2::updateWallet(std::int32_t change, std::int16_t currencyID) {
    UpdateWallet(change, currencyID);
    quorvel::Wallet::getWallet().changeBalance(currencyID, change);
    m_bPaymentProcessing = false;
}

void MessagePropegator2::wallet(const std::vector<BalanceRecord>& balances) {
    Wallet(balances);
    quorvel::Wallet::getWallet().init(balances);
}

void MessagePropegator2::addFriend(const InvitedFriendRecord& invited) {
    FriendList::getFriendList().addFriend(invited.user.internalID);
}

void MessagePropegator2::cueLevelUpOK(const CueLevelUpRecord& levelUp) {
    // The cue drops its own subscription here, so the event does not level it a second time.
    if (const InventoryCuePtr cue = Inventory::getInventory().getCue(levelUp.cueID))
        cue->cueLevelUpOK(levelUp);
    CueLevelUpOK(levelUp);
}

void MessagePropegator2::claimDailyRewardOK(const DailyRewardClaimRecord& claim) {
    if (!claim.gems && !claim.gold)
        Inventory::getInventory().addCue(claim.cueID, claim.amount);
    ClaimDailyRewardOK(claim);
}

} // namespace quorvel
