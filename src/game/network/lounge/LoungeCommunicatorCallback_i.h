// Takes the replies that change a model as well as raising their event; the decoder raises all the others itself.
#pragma once

#include <cstdint>
#include <vector>

namespace quorvel {

struct BalanceRecord;
struct CueLevelUpRecord;
struct DailyRewardClaimRecord;
struct InvitedFriendRecord;
struct LoginRecord;

class LoungeCommunicatorCallback_i {
public:
    virtual ~LoungeCommunicatorCallback_i() = default;

    virtual void loungeLoginOK(const LoginRecord& login) = 0;
    virtual void updateWallet(std::int32_t change, std::int16_t currencyID) = 0;
    virtual void wallet(const std::vector<BalanceRecord>& balances) = 0;
    virtual void addFriend(const InvitedFriendRecord& invited) = 0;
    virtual void cueLevelUpOK(const CueLevelUpRecord& levelUp) = 0;
    virtual void claimDailyRewardOK(const DailyRewardClaimRecord& claim) = 0;
};

} // namespace quorvel
