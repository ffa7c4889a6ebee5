// The hub through which lounge replies reach the game: subscribe to the static events of `LoungeEvents`.
//
//     MessagePropegator2::RoomList.add(this, &RoomManager::roomList);
#pragma once

#include "game/network/lounge/LoungeCommunicatorCallback_i.h"
#include "game/network/lounge/LoungeEvents.h"

namespace quorvel {

class MessagePropegator2 final : public LoungeEvents, public LoungeCommunicatorCallback_i {
public:
    /// Raised just ahead of `LoungeLoginOK`, for the state that many of its subscribers read.
    static inline Event<LoginRecord> LoungeLoginOKFirst;

    MessagePropegator2();

    static MessagePropegator2& getMessagePropegator();

    void loungeLoginOK(const LoginRecord& login) override;
    void updateWallet(std::int32_t change, std::int16_t currencyID) override;
    void wallet(const std::vector<BalanceRecord>& balances) override;
    void addFriend(const InvitedFriendRecord& invited) override;
    void cueLevelUpOK(const CueLevelUpRecord& levelUp) override;
    void claimDailyRewardOK(const DailyRewardClaimRecord& claim) override;

    /// Set when a purchase starts; the next wallet update clears it.
    bool m_bPaymentProcessing = false;
};

} // namespace quorvel
