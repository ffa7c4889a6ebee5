#include "standin/lounge/DailyService.h"

#include "base/Clock.h"
#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"

namespace standin {

using namespace quorvel;
using tindral::Clock;

DailyService::DailyService(World& world, Router& router) : m_world(world) {
    router.on(request::ClaimDailyReward, this, &DailyService::claim);
}

DailyService::Standing DailyService::standing(const Account& account) const {
    const int days = static_cast<int>(m_world.content.daily.rewards.size());
    const int next = std::clamp(account.dailyNext, 0, days - 1);
    if (account.dailyClaimed == 0)
        return {next, 0};
    // A hand-edited claim before 1970 is taken as then.
    const Millis since = Clock::utcMillis() - std::max<Millis>(account.dailyClaimed, 0);
    // A day that stood claimable for a whole day without a claim was missed: the streak begins again with its first.
    if (since >= 2 * interval())
        return {0, 0};
    return {next, std::max<Millis>(interval() - since, 0)};
}

void DailyService::send(const Account& account) const {
    List<DailyRewardRecord> rewards;
    std::int32_t order = 0;
    for (const DailyReward& reward : m_world.content.daily.rewards) {
        rewards.push_back({.cueID = reward.cue > 0 ? reward.cue : -1,
                           .gems = reward.gems > 0,
                           .gold = reward.gold > 0,
                           .amount = std::max({reward.gold, reward.gems, reward.amount}),
                           .order = order++});
    }
    const Standing now = standing(account);
    m_world.send(account, reply::DailyRewards(now.day, now.wait, rewards));
}

void DailyService::setNext(Account& account, int day, Millis wait) const {
    const auto days = static_cast<int>(m_world.content.daily.rewards.size());
    account.dailyNext = std::clamp(day, 0, days - 1);
    account.dailyClaimed = wait > 0 ? Clock::utcMillis() + wait - interval() : 0;
    send(account);
}

void DailyService::setWait(Account& account, Millis wait) const {
    setNext(account, standing(account).day, wait);
}

void DailyService::claim(const Request& request) {
    Account& account = request.account;
    const auto& rewards = m_world.content.daily.rewards;
    const auto [day, wait] = standing(account);
    if (request.refusal(wait > 0 ? 1 : 0) != 0) {
        m_world.send(account, reply::ClaimDailyRewardFailed(day, wait));
        return;
    }

    const DailyReward& reward = rewards.at(static_cast<std::size_t>(day));
    // The client credits gold and gems only when told; the cards it adds from the reply itself.
    m_world.pay(account, Currency::Gold, reward.gold, "daily reward");
    m_world.pay(account, Currency::Gems, reward.gems, "daily reward");
    if (reward.cue > 0)
        account.books.book("daily reward", {.cards = account.addCards(reward.cue, reward.amount)});
    account.dailyClaimed = Clock::utcMillis();
    // After the last day the reply counts on past the streak; the next login starts it again.
    const int next = day + 1;
    account.dailyNext = next % static_cast<int>(rewards.size());
    m_world.send(account, reply::ClaimDailyRewardOK({.cueID = reward.cue > 0 ? reward.cue : -1,
                                                     .gems = reward.gems > 0,
                                                     .gold = reward.gold > 0,
                                                     .amount = std::max({reward.gold, reward.gems, reward.amount}),
                                                     .currentRewardIndex = next,
                                                     .millisTillNextReward = interval()}));
}

} // namespace standin
