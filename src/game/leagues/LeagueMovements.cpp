/*
 * Turns league events, and differences between a division list and the history, into dialogs and
 * credited prizes. Rewards that come before the login, or before the ladder knows their division,
 * wait in queues and are replayed later. Outside a match a movement is recorded and goes to
 * `ShowDialog`, whose dialog credits the prize in `dialogClosed` and then lets the next request
 * through. During a match it is only recorded, and the history's report makes
 * `OnDivisionDataMovement` queue a dialog with the host. The announcing flags span a request from
 * its first notice to its end, so each way out of `ShowDialog` has to release them.
 */
#include "game/leagues/LeagueMovements.h"

#include "base/Clock.h"
#include "base/DateText.h"
#include "base/Json.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/leagues/LeagueHost.h"
#include "game/leagues/ZorvenleaguePayload.h"
#include "game/leagues/model/LeagueManager.h"
#include "game/leagues/model/ZLDivision.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/model/tools/Saturating.h"
#include "game/profile/AvatarManager.h"
#include "platform/Preferences.h"
#include "protocol/lounge/PlayerRecords.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

using enum PromotionType;
using Prize = LeagueMovements::Prize;

constexpr std::string_view allTimeHighestKey = "a_nAllTimeHighestDivision";
// How long a promotion seen in a division list waits for the server's reward.
constexpr double promotionRewardWaitMs = 2000;
constexpr double dailyRewardWaitMs = 500;
// Status dialogs are for the divisions from here up; lower down a prize is only credited.
constexpr int firstMasterDivision = idOf(ZLDivision::MasterI);

PromotionType GetPromotionType(int divisionId) {
    if (divisionId < idOf(ZLDivision::Bronze) || divisionId > idOf(ZLDivision::GrandmasterIII))
        return None;
    return divisionId < firstMasterDivision ? FirsTime : Succeeding;
}

// Builds a division entry of its own instead of using the ladder's, which is shared, so callers
// can change the result freely. A prize of 500 gold without a case is marked resource only; the
// same gold with case 7 is not.
ZorvenleaguePayload dialogRequest(DialogId dialog, PromotionType type, int divisionId, const Prize& prize) {
    const vODivisionData data{.DivisionId = divisionId,
                              .DivisionName = QuorvelTools::GetEnumDescription(divisionId),
                              .PromotionGemPrize = prize.gems,
                              .PromotionGoldPrize = prize.gold,
                              .PromotionLootCaseId = prize.cueCaseID,
                              .IsResourceOnly = prize.cueCaseID < 1 && (prize.gold > 0 || prize.gems > 0)};
    return {.DivisionData = std::make_shared<vODivisionData>(data), .DialogType = dialog, .PromotionType = type};
}

void ScheduleNotification(std::int64_t delayMs, const char* title, const char* body, const std::string& id) {
    QuorvelLogger::Log("Schedule Notification of " + id);
    // The message carries a point in time, not the delay: at 1,000,000 ms a delay of 5,000 gives
    // 1,005,000, which is then written as local time.
    const std::int64_t due = addSaturating(Clock::utcMillis(), delayMs);
    const Json notification{{"id", id}, {"title", title}, {"body", body}, {"deliveryTime", dateText::local(due)}};
    broadcast(LocalEvents::NotificationSend, {.Payload = notification.dump()});
}

// The queue must not be empty. The item is removed before the caller uses it, so an action that
// adds to the same queue while it runs cannot disturb it or be run twice.
template <class Item>
Item takeFirst(std::deque<Item>& queue) {
    Item first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

// Both references are kept, not copied, so the league and the host have to outlive this object.
// The history helper is initialized before its event is subscribed to.
LeagueMovements::LeagueMovements(const LeagueDataManager& league, LeagueHost& host) : m_league(league), m_host(host) {
    divisionMovementHelper.Initialize();
    divisionMovementHelper.DataMovement.add(this, &LeagueMovements::OnDivisionDataMovement);
    LeagueManager::GrandmasterDivisionReward.add(this, &LeagueMovements::grandmasterDivisionReward);
    LeagueManager::DivisionDemotion.add(this, &LeagueMovements::divisionDemotion);
    LeagueManager::DivisionPromotionReward.add(this, &LeagueMovements::divisionPromotionReward);
    LeagueManager::DivisionPromotion.add(this, &LeagueMovements::divisionPromotion);
}

void LeagueMovements::ResourceUpdate(std::int64_t gold, std::int64_t gems) {
    QuorvelLogger::Log("WalletMonitor: ResourceUpdate: gems:{}, gold:{}", gems, gold);
    if (gems > 0)
        applicationModel().AcquiredGem += gems;
    else if (gold > 0)
        applicationModel().AcquiredGold += gold;
    else
        return;
    // Reached only when something was added; a prize of 0 gold and 0 gems leaves the wallet alone
    // and raises no update.
    broadcast(LocalEvents::ResourcesUpdate);
}

// The order matters. The first-time status has to be known before a replayed reward reaches
// `ShowDialog`, and the login flag has to be set before the flush, or the replayed handler would
// put its reward straight back into the queue.
void LeagueMovements::loggedIn(const LoginRecord& login) {
    updateFirstTimePromotionStatus(login);
    m_isLoggedIn = true;
    FlushPromotionCache();
    if (login.millisUntilFreeCueCase > 0)
        m_host.sendNotification("Psst, You've Earned This", "Your free case is here. Claim your reward now!",
                                "freecase", login.millisUntilFreeCueCase);
}

// Compares the highest division stored on the device with the one from the login. With nothing
// stored the two are equal, so a first run is no rise. Stored 5, now 7, and the player in 7: 5 < 7
// makes the next promotion a first one. Stored 7, still 7, and the player in 6: it is a return, so
// the flag goes false. In 7 with 7 stored, the flag stays as it was.
void LeagueMovements::updateFirstTimePromotionStatus(const LoginRecord& login) {
    const int highest = static_cast<int>(login.allTimeHighestDivision);
    const int highestBefore = Preferences::getInt(allTimeHighestKey, highest);
    Preferences::setInt(allTimeHighestKey, highest);

    if (highestBefore < highest)
        m_firstTimePromoted = highestBefore < login.divisionID;
    else if (highestBefore == highest && highest > login.divisionID)
        m_firstTimePromoted = false;
}

// One at a time: the next follows when the status dialogs have ended, or at the next login.
void LeagueMovements::FlushPromotionCache() {
    if (m_promotionCache.empty())
        return;
    QuorvelLogger::Log("LEADERBOARD DATA: FlushPromotionCache: has cached promotion objects");
    takeFirst(m_promotionCache)();
}

void LeagueMovements::grandmasterDivisionReward(int rank, int gold, int gems, std::int64_t cueCaseID) {
    QuorvelLogger::Log(
        fmt::format("LEADERBOARD DATA: PROMOTED!!! grandmasterDivisionReward: isLoggedIn:{}, a_nRank:{}, "
                    "a_nGold:{}, a_nGems:{}, lootcaseId:{}",
                    m_isLoggedIn, rank, gold, gems, cueCaseID));
    const Prize prize{gold, gems, cueCaseID};
    if (!m_isLoggedIn) {
        // Captures the arguments by value, as it runs long after this call has returned. Running
        // it calls the same handler again, this time past the login check.
        m_promotionCache.emplace_back([=, this] { grandmasterDivisionReward(rank, gold, gems, cueCaseID); });
    } else if (cueCaseID > 0) {
        // A reward with a case goes straight to the host in or out of a match, without a history
        // entry or an announcing flag. Division 0 stands in the request because the name is set by
        // hand below.
        ZorvenleaguePayload request = dialogRequest(DialogId::ZorvenleaguePlayerPromotionDialog, None, 0, prize);
        request.DivisionData->DivisionName = "GRAND MASTER";
        m_host.showOrQueueDialog(std::move(request));
    } else if (m_host.isInMatch()) {
        recordInMatch(m_league.GetDivisionId(), Promotion, prize);
    } else {
        // Set even if the prize has to wait for the ladder: a promotion wait that is already
        // running then ends without announcing the same promotion with no prize.
        m_promotionFlag = true;
        if (m_league.GetCurrentDivisionInfo())
            announcePromotion(prize);
        else
            promotionDataCache.push_back(prize);
    }
}

void LeagueMovements::divisionPromotionReward(std::int64_t divisionID, int gold, int gems, std::int64_t cueCaseID) {
    QuorvelLogger::Log(
        fmt::format("LEADERBOARD DATA: PROMOTED!!! divisionPromotionReward: IsLoggedIn:{}, a_nDivisionID:{}, "
                    "a_nGold:{}, a_nGems:{}, a_nCueCaseID:{}",
                    m_isLoggedIn, divisionID, gold, gems, cueCaseID));
    if (!m_isLoggedIn) {
        m_promotionCache.emplace_back([=, this] { divisionPromotionReward(divisionID, gold, gems, cueCaseID); });
        return;
    }

    const int division = static_cast<int>(divisionID);
    const Prize prize{gold, gems, cueCaseID};
    // Comes before the ladder check, so the avatar frame follows the server's message even when no
    // dialog can be made yet.
    AvatarManager::Instance().SetAvatarDivisionFrame(division);
    if (!m_league.GetDivisionInfo(divisionID)) {
        if (!m_host.isInMatch()) {
            promotionDataCache.push_back(prize);
            m_promotionFlag = true;
        }
    } else if (cueCaseID > 0) {
        ZorvenleaguePayload request =
            dialogRequest(DialogId::ZorvenleaguePlayerPromotionDialog, GetPromotionType(division), division, prize);
        if (division >= firstMasterDivision) {
            request.DialogType = DialogId::ZorvenleaguePlayerStatusDialog;
            request.Title = "YOU HAVE BEEN PROMOTED!";
            request.Description = "Division prize already collected.";
        }
        m_host.showOrQueueDialog(std::move(request));
    } else if (m_host.isInMatch()) {
        recordInMatch(division, Promotion, prize);
    } else {
        announcePromotion(prize);
    }
}

// Announcing is left to the reward or, as a promotion need not pay one, to the next division list.
void LeagueMovements::divisionPromotion(std::int64_t from, std::int64_t to) {
    QuorvelLogger::Log("LEADERBOARD DATA: divisionPromotion: FromDivision:{}, ToDivision:{}", from, to);
    AvatarManager::Instance().SetAvatarDivisionFrame(static_cast<int>(to));
}

void LeagueMovements::divisionDemotion(std::int64_t from, std::int64_t to) {
    QuorvelLogger::Log("LEADERBOARD DATA: divisionDemotion: fromDivisionId:{}, toDivisionId:{}", from, to);
    AvatarManager::Instance().SetAvatarDivisionFrame(static_cast<int>(to));
    // Without a ladder entry for the new division the demotion is neither recorded nor announced
    // here; only the avatar frame has changed.
    if (!m_league.GetDivisionInfo(to))
        return;
    if (m_host.isInMatch())
        recordInMatch(static_cast<int>(to), Demotion, {});
    else
        announceOnce(m_demotionFlag, Demotion);
}

void LeagueMovements::divisionsUpdated(std::int64_t remainingCycleMs) {
    if (!m_host.isInMatch()) {
        // Waiting prizes take precedence over judging, since they already prove a promotion and
        // carry what the history cannot know. If the ladder still lacks the player's division,
        // they stay queued for a later list.
        if (promotionDataCache.empty()) {
            judgeDivision();
        } else if (m_league.GetCurrentDivisionInfo()) {
            // The exchange empties the member before the first announcement, so a prize parked
            // during the loop lands in the new list and cannot invalidate the iteration.
            for (const Prize& prize : std::exchange(promotionDataCache, {}))
                announcePromotion(prize);
        }
    }
    m_host.divisionsAreKnown();
    if (remainingCycleMs > 0)
        ScheduleNotification(remainingCycleMs, "The Zorven League Has Begun!",
                             "Climb the leaderboards in this week's league and claim your title as the true Master.",
                             "newleague");
}

// Finds what happened while the game was not running. Only the server grants prizes, so none of these carries one.
void LeagueMovements::judgeDivision() {
    // Without a change the present division is still recorded, with type None and no dialog. That
    // happens for such a list even while `m_hasStack` is set.
    const auto change = divisionMovementHelper.EvaluateMovement(m_league.GetDivisionId(), m_league.leagueCycle());
    if (!change) {
        record(m_league.GetDivisionId(), None, {});
        return;
    }
    if (std::exchange(m_hasStack, true))
        return;

    // A promotion is judged whether or not the cycle changed, while a demotion or an unchanged
    // division is announced only with a new cycle. If the promotion flag is already set, a reward
    // has taken charge of the announcement. A first-time promotion waits, because its reward may
    // still be on the way.
    if (change->promoted) {
        if (m_promotionFlag)
            return;
        if (change->firstTimePromoted)
            WaitTruePromotion(m_league.GetDivisionId());
        else if (change->succeedingPromotion)
            announceOnce(m_promotionFlag, Succeeding);
    } else if (change->cycleChanged) {
        if (change->demoted)
            announceOnce(m_demotionFlag, Demotion);
        else
            announceOnce(m_stagnantFlag, Stagnant);
    }
}

// Announces the division that was judged, even if another leaderboard has moved the player on during the wait.
void LeagueMovements::WaitTruePromotion(int divisionId) {
    // A newer judgement restarts the wait. If the reward arrives within it, `announcePromotion`
    // cancels the task; otherwise the promotion is announced without a prize, and the flag taken
    // here keeps it from being announced again by a later list.
    m_promotionWait.cancel();
    m_promotionWait = after(this, promotionRewardWaitMs, [this, divisionId] {
        if (std::exchange(m_promotionFlag, true))
            return;
        record(divisionId, Succeeding, {});
        ShowDialog({FirsTime, {}, divisionId});
    });
}

// Unlike `announceOnce`, this does not stop at a flag that is already set, because two prizes need
// two announcements to be credited. Cancelling the wait lets the announcement with the prize
// replace the one without.
void LeagueMovements::announcePromotion(const Prize& prize) {
    m_promotionWait.cancel();
    m_promotionFlag = true;
    record(m_league.GetDivisionId(), FirsTime, prize);
    ShowDialog({FirsTime, prize, m_league.GetDivisionId()});
}

// The flag has to be the one that `NormalizePromotionType` clears for this type. With a mismatched
// pair it would stay set and silence later movements of that kind.
void LeagueMovements::announceOnce(bool& announcing, PromotionType type) {
    if (std::exchange(announcing, true))
        return;
    record(m_league.GetDivisionId(), type, {});
    ShowDialog({type, {}, m_league.GetDivisionId()});
}

// Differs from `recordInMatch` only in the two closing arguments. Callers of this one open any
// dialog themselves.
void LeagueMovements::record(int divisionId, PromotionType type, const Prize& prize) {
    divisionMovementHelper.AddHistory(divisionId, Clock::utcMillis(), m_league.leagueCycle(), prize.gold, prize.gems,
                                      prize.cueCaseID, type, false, false);
}

// The history reports back through `OnDivisionDataMovement`.
void LeagueMovements::recordInMatch(int divisionId, PromotionType type, const Prize& prize) {
    divisionMovementHelper.AddHistory(divisionId, Clock::utcMillis(), m_league.leagueCycle(), prize.gold, prize.gems,
                                      prize.cueCaseID, type, true, true);
}

void LeagueMovements::OnDivisionDataMovement(const DivisionMovementHelper::Change& change) {
    const DivisionMovementHelper::Entry& entry = change.currentUnit;
    QuorvelLogger::Log(
        fmt::format("LEADERBOARD DATA: OnDataMovement: NewDivisionId:{}, Promoted:{}, Demoted:{}, Stagnant:{}, "
                    "DateMoved:{}, ElapsedDays:{}, LootcaseId:{}",
                    entry.divisionId, change.promoted, change.demoted, change.stagnant,
                    dateText::utc(entry.dateCreated), change.daysElapsed, entry.lootcaseId));

    // The dialog is also what credits a prize, so one that carries a prize is always shown.
    const bool hasPrize = entry.gold > 0 || entry.gem > 0;
    if (!change.promoted && !change.demoted && !change.showNewNotification && !hasPrize)
        return;

    const bool isNews = entry.divisionId <= firstMasterDivision || change.showNewNotification;
    const PromotionType type = change.promoted && isNews ? FirsTime : change.demoted ? Demotion : Stagnant;
    ZorvenleaguePayload request = dialogRequest(DialogId::ZorvenleaguePlayerStatusDialogV2, type, entry.divisionId,
                                                {entry.gold, entry.gem, entry.lootcaseId});
    if (type != FirsTime) {
        request.Title = "A NEW LEAGUE HAS BEGUN!";
        request.Description = "Division is based on your last standing.";
    }
    m_host.showOrQueueDialog(std::move(request));
}

void LeagueMovements::ShowDialog(Announcement announcement) {
    // Done first, because the type also decides what follows the dialog: as Succeeding, the
    // announcement no longer leads to a promotion offer in `dialogClosed`.
    if (announcement.type == FirsTime && announcement.divisionId > firstMasterDivision && !m_firstTimePromoted) {
        QuorvelLogger::LogWarning("Change Promotion Type to:PromotionType.Succeeding");
        announcement.type = Succeeding;
    }

    // Read afresh, as the request may have waited behind another dialog. The dialog shows the
    // player's division of this moment, while the offer afterwards uses the announced one.
    const auto division = m_league.GetCurrentDivisionInfo();
    if (!division) {
        QuorvelLogger::Log("Show Promotion Dialog: rejected division is null.");
        NormalizePromotionType(announcement.type);
    } else if (division->DivisionId < firstMasterDivision) {
        // No dialog will close to credit the prize or release the flag, so both happen here.
        ResourceUpdate(announcement.prize.gold, announcement.prize.gems);
        NormalizePromotionType(announcement.type);
        QuorvelLogger::Log("Show Promotion Dialog: rejected dialog due to lower division. this must be included in the "
                           "main program flow.");
    } else if (std::exchange(m_hasDialog, true)) {
        movementDataCacheList.push_back(announcement);
        QuorvelLogger::Log(
            "Show Promotion Dialog: rejected There is an open dialog. This request will be cached and displayed soon.");
    } else {
        m_host.openStatusDialog(dialogRequest(DialogId::ZorvenleaguePlayerStatusDialogV2, announcement.type,
                                              division->DivisionId, announcement.prize),
                                guarded(this, [this, announcement] { dialogClosed(announcement); }));
    }
}

void LeagueMovements::dialogClosed(const Announcement& announcement) {
    ResourceUpdate(announcement.prize.gold, announcement.prize.gems);
    NormalizePromotionType(announcement.type);
    // Released before anything else is started; with `m_hasDialog` still set, the next request
    // would only be queued again. Clearing `m_hasStack` lets the next division list be judged.
    m_hasStack = m_hasDialog = false;

    // Rewards from before the login and the daily reward get their turn only when no announcement
    // is waiting.
    if (movementDataCacheList.empty()) {
        FlushPromotionCache();
        EndDailyLoginRewardMonitor();
    }
    // A request may end without a dialog, and must not strand those behind it.
    while (!m_hasDialog && !movementDataCacheList.empty())
        ShowDialog(takeFirst(movementDataCacheList));

    // A Succeeding promotion brings no offer. This runs after the next waiting dialog, if there is
    // one, has been requested.
    if (announcement.type == FirsTime || announcement.type == Promotion)
        m_host.offerPromotion(announcement.divisionId);
}

// Promotions of the three types share one flag, so the change from FirsTime to Succeeding in
// `ShowDialog` still releases the right one. None has no flag.
void LeagueMovements::NormalizePromotionType(PromotionType type) {
    switch (type) {
    case FirsTime:
    case Succeeding:
    case Promotion:
        m_promotionFlag = false;
        break;
    case Stagnant:
        m_stagnantFlag = false;
        break;
    case Demotion:
        m_demotionFlag = false;
        break;
    case None:
        break;
    }
}

void LeagueMovements::StartDailyRewardMonitor() {
    if (!m_host.hasFinishedTutorial())
        return;
    // A second start replaces the first, so the 500 ms count from the latest call and the reward
    // is asked for once.
    m_dailyRewardWait.cancel();
    m_dailyRewardWait = after(this, dailyRewardWaitMs, [this] { m_host.openDailyRewardIfAny(); });
}

void LeagueMovements::EndDailyLoginRewardMonitor() {
    // Without the cancel, a wait still running would ask for the reward a second time.
    m_dailyRewardWait.cancel();
    m_host.openDailyRewardIfAny();
}

} // namespace quorvel
