/*
 * Answers the client's requests to peek at, open and claim cases and to level up cues, and lets
 * other services hand out cases and cards. A request is checked first, and a refusal is sent
 * before anything in the account changes. After that the account is altered, the change is booked
 * under a cause, and the reply goes out. Opening a case fills its card slots through a seeded
 * draw, and a level-up ends by paying any player levels newly reached.
 */
#include "standin/lounge/CueService.h"

#include "base/Clock.h"
#include "base/Saturating.h"
#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"

namespace standin {

using namespace quorvel;
using tindral::Clock;
using Codes = LoungeProtocol_i;

namespace {

constexpr std::uint8_t goldSlot = 1;
constexpr std::uint8_t gemsSlot = 2;
constexpr int levelsPerRank = 5;

struct UpgradeCost {
    int gold = 0;
    int cards = 0;
};

/// Nothing for a cue at its highest level.
std::optional<UpgradeCost> nextLevelCost(const Content& content, const Cue& cue, int level) {
    // Rarity 1 reads the first table. A rarity of 0 wraps round to a huge index, at which at()
    // throws.
    const UpgradeCosts& costs = content.upgrades.at(cue.rarity - 1U);
    // Level 1 reads entry 0. With nine prices, level 9 reads the last entry and level 10 gets
    // nothing, so the length of the gold table sets the highest level.
    const auto index = static_cast<std::size_t>(level - 1);
    if (index >= costs.gold.size())
        return std::nullopt;
    return UpgradeCost{costs.gold.at(index), costs.cards.at(index)};
}

bool needsSacrifice(const OwnedCue& cue) {
    // True when the next level is a multiple of five: a cue at level 4 or 9 needs a sacrifice, one
    // at level 5 does not.
    return (cue.level + 1) % levelsPerRank == 0;
}

template <class Slot>
Slot& addSlot(ByteCountedList<Slot>& slots, std::uint8_t type, int amount) {
    // The slot's index is the list's size before it is added, so slots count up from 0 without
    // gaps.
    return slots.emplace_back(Slot{type, static_cast<std::uint8_t>(slots.size()), amount});
}

/// A peeked or an opened case, with its currency slots filled.
template <class Record>
Record withCurrency(const CueCase& cueCase) {
    Record record{cueCase.id, cueCase.cover, cueCase.rarity};
    // An amount of zero gets no slot: a case with gems but no gold has its gems in slot 0.
    if (cueCase.gold > 0)
        addSlot(record.slotList, goldSlot, cueCase.gold);
    if (cueCase.gems > 0)
        addSlot(record.slotList, gemsSlot, cueCase.gems);
    return record;
}

CueStatsRecord statsOf(const Content& content) {
    // Names and values are matched by position alone, so the order here must follow that of the
    // members in cueRanges and in the record.
    const auto& [power, spin, accuracy, time, precision, startingShare] = content.cueRanges;
    CueStatsRecord stats{power[0], power[1], spin[0],      spin[1],      accuracy[0],  accuracy[1],
                         time[0],  time[1],  precision[0], precision[1], startingShare};
    for (const Cue& cue : content.cues)
        stats.cues.push_back(
            {cue.id, cue.power, cue.spin, cue.accuracy, cue.time, cue.precision, cue.family, cue.rarity, cue.division});
    return stats;
}

} // namespace

// The router is given this object's address, so the service must stay in place for as long as
// requests are routed.
CueService::CueService(World& world, Router& router) : m_world(world) {
    router.on(request::PeekCueCaseContents, this, &CueService::peekCase);
    router.on(request::RequestOpenCueCase, this, &CueService::openCase);
    router.on(request::ClaimFreeCueCase, this, &CueService::claimFreeCase);
    router.on(request::RequestLevelUp, this, &CueService::levelUp);
}

void CueService::sendCues(const Account& account) {
    List<OwnedCueRecord> owned;
    List<CueCardsRecord> cards;
    for (const OwnedCue& cue : account.cues) {
        owned.push_back({cue.id, static_cast<std::uint8_t>(cue.level)});
        cards.push_back({cue.id, cue.cards});
    }
    const auto costs = [this](std::size_t tier) {
        // Five tiers are sent, one for each rarity from 1 to 5; content with fewer makes at()
        // throw.
        const UpgradeCosts& table = m_world.content.upgrades.at(tier);
        return UpgradeCostsRecord{table.gold, table.cards};
    };
    m_world.send(account, reply::CueStats(statsOf(m_world.content)));
    m_world.send(account, reply::CueInventory(owned));
    m_world.send(account, reply::CueCardInventory(cards));
    m_world.send(account, reply::CueUpgradeTables({costs(0), costs(1), costs(2), costs(3), costs(4)}));
}

void CueService::sendCases(const Account& account) {
    m_world.send(account, reply::FreeCueCaseList(account.cases));
}

void CueService::giveCase(Account& account, Id cueCase, const std::string& cause) {
    account.cases.push_back(cueCase);
    account.books.book(cause, {.cases = 1});
    m_world.send(account, reply::AddUnclaimedCueCase(cueCase));
}

void CueService::giveCards(Account& account, Id cue, int amount, const std::string& cause) {
    // Both the books and the reply use what addCards returns, not the amount asked for. The reply
    // carries the increase, not the new total, because the client adds it to its own count.
    const int added = account.addCards(cue, amount);
    account.books.book(cause, {.cards = added});
    m_world.send(account, reply::CueCardInventory({CueCardsRecord{cue, added}}));
}

void CueService::peekCase(const Request& request, Id id) {
    const CueCase* cueCase = m_world.content.findCase(id);
    // A forced request fails even when the case exists.
    if (!cueCase || request.forced)
        return m_world.send(request.account, reply::PeekCueCaseContentFailed(id));

    auto contents = withCurrency<PeekedCueCaseRecord>(*cueCase);
    for (const CardSlot& slot : cueCase->cards) {
        // A slot that names a cue is shown as locked to it; for the others the client learns just
        // the rarity, as the cue is not drawn until the case is opened.
        auto& added = addSlot(contents.slotList, slot.cue > 0 ? lockedCueCardsSlot : cueCardsSlot, slot.amount);
        added.cardRarity = slot.rarity;
        added.lockedDrop = slot.cue;
    }
    m_world.send(request.account, reply::PeekCueCaseContentOK(contents));
}

void CueService::openCase(const Request& request, Id id) {
    Account& account = request.account;
    const CueCase* cueCase = m_world.content.findCase(id);
    const auto held = std::ranges::find(account.cases, id);
    // The code after the refusal uses cueCase and held unchecked, so both failures must be caught
    // here.
    const Refusal found = !cueCase                      ? Codes::nOPEN_CUE_CASE_FAILED_UNKNOWN_CUE_CASE
                          : held == account.cases.end() ? Codes::nOPEN_CUE_CASE_FAILED_YOU_DONT_HAVE_THAT_CUE_CASE
                                                        : 0;
    if (const Refusal refusal = request.refusal(found))
        return m_world.send(account, reply::OpenCueCaseFailed(id, refusal));

    // Removes a single copy; a player who holds the same case twice keeps the other.
    account.cases.erase(held);
    const std::int64_t gold = account.add(Currency::Gold, cueCase->gold);
    const std::int64_t gems = account.add(Currency::Gems, cueCase->gems);
    account.books.book("case opened", {.gold = gold, .gems = gems, .cases = -1});
    auto contents = withCurrency<OpenedCueCaseRecord>(*cueCase);
    std::vector<Id> drawn;
    for (const CardSlot& slot : cueCase->cards) {
        // Named cues are recorded too, so that later draws from this case avoid them as well.
        drawn.push_back(slot.cue > 0 ? slot.cue : drawCue(*cueCase, slot, drawn));
        account.books.book("case opened", {.cards = account.addCards(drawn.back(), slot.amount)});
        addSlot(contents.slotList, cueCardsSlot, slot.amount).cueID = drawn.back();
    }
    m_world.send(account, reply::OpenCueCaseOK(contents));
}

Id CueService::drawCue(const CueCase& cueCase, const CardSlot& slot, const std::vector<Id>& drawn) {
    // Never the default cue, even where it is all that the case's family has of the rarity: the content holds
    // another cue of every rarity that a slot draws.
    std::vector<Cue> pool = m_world.content.cues;
    std::erase_if(pool, std::mem_fn(&Cue::isDefault));
    // Applies a wish only if some cue in the pool meets it, so narrowing never empties the pool.
    const auto narrow = [&pool](auto wanted) {
        if (std::ranges::any_of(pool, wanted))
            std::erase_if(pool, std::not_fn(wanted));
    };
    // Earlier wishes outrank later ones. Say cues 4, 7 and 9 have the rarity, 4 is already drawn,
    // and only 4 is of the case's family: the second step leaves 7 and 9, and the third is
    // skipped. Had all three been drawn, a repeat would be allowed.
    narrow([&](const Cue& cue) { return cue.rarity == slot.rarity; });
    narrow([&](const Cue& cue) { return std::ranges::count(drawn, cue.id) == 0; });
    narrow([&](const Cue& cue) { return cue.family == cueCase.family; });
    return pool.at(static_cast<std::size_t>(m_world.random.range(0, static_cast<int>(pool.size())))).id;
}

void CueService::claimFreeCase(const Request& request) {
    Account& account = request.account;
    const Millis now = Clock::utcMillis();
    // A forced refusal can come after the case is due, so the wait is held at 0 rather than going
    // negative.
    if (now < account.nextFreeCase || request.forced)
        return m_world.send(account, reply::ClaimFreeCueCaseFailed(std::max<Millis>(account.nextFreeCase - now, 0)));

    // The client asks to open it next, so it is not announced as unclaimed.
    const Id id = m_world.content.division(account.division).freeCase;
    account.cases.push_back(id);
    account.books.book("free case", {.cases = 1});
    // Counted from the claim, not from when the case fell due, so missed cases do not pile up.
    account.nextFreeCase = now + m_world.content.freeCaseInterval;
    m_world.send(account, reply::ClaimFreeCueCaseOK({id, m_world.content.freeCaseInterval}));
}

// Changes nothing and returns 0 when the level-up may go ahead. The first failed check decides the
// reason, and the sacrifice is ignored unless this step needs one.
Refusal CueService::checkLevelUp(Account& account, Id id, Id sacrifice) const {
    const Cue* cue = m_world.content.findCue(id);
    if (!cue)
        return Codes::nCUE_LEVEL_UP_UNKNOWN_CUE;
    const OwnedCue* owned = account.findCue(id);
    if (!owned)
        return Codes::nCUE_LEVEL_UP_DONT_HAVE_CUE;
    const std::optional<UpgradeCost> cost = nextLevelCost(m_world.content, *cue, owned->level);
    if (!cost)
        return Codes::nCUE_LEVEL_UP_CUE_AT_MAXIMUM_LEVEL;
    if (needsSacrifice(*owned)) {
        const OwnedCue* victim = account.findCue(sacrifice);
        // A cue cannot be sacrificed to itself.
        if (!victim || victim == owned)
            return Codes::nCUE_LEVEL_UP_DONT_HAVE_CUE_TO_SACRIFICE;
        if (victim->level < owned->level)
            return Codes::nCUE_LEVEL_UP_SAACRIFICE_CUE_LEVEL_TOO_LOW;
    }
    if (owned->cards < cost->cards)
        return Codes::nCUE_LEVEL_UP_INSUFFICIENT_CARDS;
    return account.gold < cost->gold ? Codes::nCUE_LEVEL_UP_INSUFFICIENT_GOLD : 0;
}

void CueService::levelUp(const Request& request, Id id, Id sacrifice) {
    Account& account = request.account;
    if (const Refusal refusal = request.refusal(checkLevelUp(account, id, sacrifice)))
        return m_world.send(account, reply::CueLevelUpFailed(id, refusal));

    // checkLevelUp has established that the cue is owned, is in the content and has a next level,
    // so these lookups are not checked again.
    OwnedCue& owned = *account.findCue(id);
    const UpgradeCost cost = nextLevelCost(m_world.content, *m_world.content.findCue(id), owned.level).value();
    // Built before the level changes, because needsSacrifice reads the current one: at level 4 it
    // is true, but once raised to 5 it would be false and the sacrifice would be lost.
    const CueLevelUpRecord result{id, owned.level + 1, cost.cards, cost.gold, needsSacrifice(owned) ? sacrifice : 0};
    owned.level = result.level;
    // The last use of owned, as the erase below may move the cues it refers to. Without a
    // sacrifice the id there is 0, which matches no cue as long as none has that id.
    owned.cards -= cost.cards;
    // A sacrificed cue lives on at level 1 only in the cards that are left of it.
    if (OwnedCue* victim = account.findCue(result.sacrificedCue); victim && victim->cards > 0)
        victim->level = 1;
    else
        std::erase_if(account.cues, [&](const OwnedCue& cue) { return cue.id == result.sacrificedCue; });

    account.goldSpentOnCues = tindral::addSaturating<std::int64_t>(account.goldSpentOnCues, cost.gold);
    m_world.pay(account, Currency::Gold, -cost.gold, "cue level-up");
    account.books.book("cue level-up", {.cards = -cost.cards});
    m_world.send(account, reply::CueLevelUpOK(result));
    rewardLevels(account);
}

void CueService::rewardLevels(Account& account) {
    const int level = account.level();
    // The level already paid for never falls here, so a player whose level drops and climbs back
    // is not paid twice.
    if (level <= account.rewardedLevel)
        return;
    // Several levels may be reached at once: from 3 to 5, the rewards of 4 and 5 are paid as one
    // sum.
    const LevelReward reward = m_world.content.levels.between(account.rewardedLevel, level);
    account.rewardedLevel = level;
    m_world.pay(account, Currency::Gold, reward.gold, "level reward");
    m_world.pay(account, Currency::Gems, reward.gems, "level reward");
    m_world.send(account, reply::LevelUpRewards(level, reward.gold, reward.gems));
}

} // namespace standin
