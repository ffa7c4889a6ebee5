/*
 * Turns the contents of an opened case into reward cards and puts them in the right dialog.
 * openCueCaseOK converts the answer and passes it to PreProcessOpenCueCase, which parks it under
 * the game-over overlay or decides whether its gold and gems still have to be counted;
 * ProcessOpenCase then builds the cards and opens, or holds, the dialog. The tutorial and
 * developer cases are made here and enter by the same openCueCaseOK, after setting
 * m_currentPendingObject themselves, so the later steps and the claim treat them like answers from
 * the manager.
 */
#include "game/analytics/AnalyticsManager.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/home/RoomEventSequenceManager.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shell/CoreManager.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"

#include <algorithm>
#include <fmt/ranges.h>

namespace quorvel {

namespace {

// Marks the tutorial's request, by which isTutorialCaseOpen knows it. The cover number 18 in
// OpenCueCaseForFTUE is a separate value.
constexpr std::int64_t tutorialCaseId = 18;
constexpr std::int64_t testCaseId = 200;

// A free case always has its gold and gems counted, and its dialog is told that it is free.
bool isFreeState(CueRewardMonitor::StateOfLootCase state) {
    using State = CueRewardMonitor::StateOfLootCase;
    return state == State::GotFreeLootcaseFromOtherSources || state == State::GotFreeLootcaseFromTheShop;
}

// The cast makes byte values print as numbers rather than characters, and flags as 0 or 1. The
// list {1, 2, 3} gives "1,2,3" and an empty one gives an empty string.
template <class T>
std::string joined(const std::vector<T>& values) {
    std::string text;
    for (const auto& value : values)
        text += (text.empty() ? "" : ",") + fmt::to_string(static_cast<std::int64_t>(value));
    return text;
}

// The payload's lists run parallel to Type but may be shorter; a missing entry reads as zero or
// false instead of past the end.
template <class T>
T at(const std::vector<T>& values, std::size_t index) {
    return index < values.size() ? values[index] : T{};
}

// Amounts below 1 give no text, so a card with zero shows no count.
std::string countText(std::int64_t amount) {
    return amount >= 1 ? "x" + QuorvelTools::AddCommaSeparator(static_cast<double>(amount), true) : std::string{};
}

quorvel::CueCase caseOf(std::int64_t id, int cover, int rarity, std::vector<std::uint8_t> types,
                        std::vector<int> amounts, std::vector<std::int64_t> cues, std::vector<std::uint8_t> rarities) {
    // Read before types is moved from below. Slots are numbered from 0, so four types get 0, 1, 2
    // and 3, and cues lands in the locked-drop list, where makeCard looks for the cue id.
    const std::size_t slots = types.size();
    std::vector<std::uint8_t> numbers(slots);
    for (std::size_t slot = 0; slot < slots; ++slot)
        numbers[slot] = static_cast<std::uint8_t>(slot);
    return {id,
            cover,
            rarity,
            std::move(types),
            std::move(numbers),
            std::move(amounts),
            std::move(cues),
            std::vector<bool>(slots, false),
            std::move(rarities)};
}

} // namespace

bool CueRewardMonitor::tutorialFinished() const {
    return FTUEModule::Instance().HasFinishedFTUE;
}

vOCueCasePayload CueRewardMonitor::payloadOf(const quorvel::CueCase& opened) {
    // Every view names the rarity, so one outside the table shows as the nearest in it.
    vOCueCasePayload payload{.CueCaseId = opened.m_nCueCaseID,
                             .CueCaseCover = opened.m_nCover,
                             .CueCaseRarity = static_cast<int>(opened.category()),
                             .Type = opened.m_anType,
                             .SlotNumber = opened.m_anSlotNumber,
                             .Amount = opened.m_anAmount,
                             .LockedDrop = opened.m_anLockedDrop,
                             .LimitedEdition = opened.m_abLimitedEdition,
                             .CardRarities = opened.cardCategories()};
    // Types {1, 2} give true and {1, 3} false. A case with no slots also counts as gold only,
    // since all_of is true for an empty range.
    payload.IsGoldOnlyCase = std::ranges::all_of(payload.Type, [](std::uint8_t type) { return type <= 2; });
    return payload;
}

void CueRewardMonitor::openCueCaseOK(const quorvel::CueCase& opened, const std::string& /*freeCueCaseNote*/) {
    QuorvelLogger::Log("CueCaseMonitor: openCueCaseOk=>screenName:{0}, cuecaseid:{1}, cover:{2}, rarity:{3}, "
                       "type:{4}, slotnumber:{5}, amount:{6}, locked:{7}, limitededition:{8}, cardrarity:{9}",
                       CurrentScreen, opened.m_nCueCaseID, opened.m_nCover, opened.m_nRarity, joined(opened.m_anType),
                       joined(opened.m_anSlotNumber), joined(opened.m_anAmount), joined(opened.m_anLockedDrop),
                       joined(opened.m_abLimitedEdition), joined(opened.m_anCardRarity));
    const vOCueCasePayload payload = payloadOf(opened);
    // Without a request in work, or with one that has no intent, the answer is treated as a plain
    // case.
    const Intent inWork = m_currentPendingObject && m_currentPendingObject->MyIntent != Intent::None
                              ? m_currentPendingObject->MyIntent
                              : Intent::OpenLootBox;
    if (m_levelUpCalled)
        PreProcessOpenCueCase(payload, Intent::PlayerLevelUp, false);
    else
        PreProcessOpenCueCase(payload, inWork, !tutorialFinished());
}

// Settles whether ProcessOpenCase adds the gold and gems to the acquired totals. With a request in
// work, a true flag survives only if the request is not free and its id matches: a request for 40
// answered with 41 is counted. With no request, only an instant level-up keeps its flag.
void CueRewardMonitor::PreProcessOpenCueCase(const vOCueCasePayload& payload, Intent myIntent,
                                             bool rewardInclusiveOfResource) {
    // Comes before anything is counted or shown, so a parked case has its resources counted once,
    // when it is opened later.
    if (parkWhileOverlay(payload))
        return;
    if (m_currentPendingObject) {
        const PendingRequest& request = *m_currentPendingObject;
        if (isFreeState(request.StateOfLootCase) || request.CuecaseId != payload.CueCaseId)
            rewardInclusiveOfResource = false;
        ProcessOpenCase(payload, myIntent, rewardInclusiveOfResource);
    } else if (m_instantLevelUp && myIntent == Intent::PlayerLevelUp) {
        ProcessOpenCase(payload, Intent::PlayerLevelUp, rewardInclusiveOfResource);
    } else {
        ProcessOpenCase(payload, Intent::OpenLootBox, false);
    }
}

bool CueRewardMonitor::parkWhileOverlay(const vOCueCasePayload& payload) {
    // An instant level-up is never parked, and neither is a case that arrives on MainHomeScreen.
    if (!OnGameOverOverlay || CurrentScreen == "MainHomeScreen" || m_instantLevelUp)
        return false;
    PendingRequest parked{
        .MyIntent = Intent::OpenLootBox, .Payload = payload, .CuecaseId = payload.CueCaseId, .IsOpened = true};
    // Taken over before the reset below. Without the state, a free case from the shop would reopen
    // as an ordinary one: not marked free, and with its shop callback never run.
    if (m_currentPendingObject) {
        parked.MyIntent = m_currentPendingObject->MyIntent;
        parked.StateOfLootCase = m_currentPendingObject->StateOfLootCase;
    }
    m_pendingRequestList.push_back(std::move(parked));
    // It opens once the overlay has gone; what was made ahead for it is not kept that long.
    if (const Ref<DialogManager> dialogs = DialogManager::GetInstance())
        dialogs->DropAhead(openingDialog());
    // Only the busy state ends: the claim signals wait for the case to be shown.
    m_currentPendingObject.reset();
    m_hasOpenModal = m_isProcessingLootCase = false;
    return true;
}

void CueRewardMonitor::ProcessOpenCase(const vOCueCasePayload& PeekData, Intent myIntent,
                                       bool rewardInclusiveOfResource) {
    // Set before the dialog is really up, since it may be held or delayed. Until the claim this
    // keeps RequestToOpenLootCase from taking another request and the answer timer from giving
    // this one up.
    m_hasOpenModal = true;
    RecordList<vOAnimationData> cards = GetAnimationList(PeekData);
    // Reads the cards, so it must run before they are moved into a dialog or a held item.
    if (!rewardInclusiveOfResource)
        ExtractGoldAndGems(cards);
    Sprite cover = GetLootboxCoverSprite(PeekData.CueCaseRarity, PeekData.CueCaseCover);
    QuorvelLogger::Log("CueRewardMonitor: ProcessOpenCase: MyIntent:{0}", static_cast<int>(myIntent));
    QuorvelLogger::Log("CueRewardMonitor: m_animationList: {0}", cards.size());

    // A level-up uses another dialog than the one made ahead, so that one is dropped first. No
    // shop callback or league handling applies on this path.
    if (myIntent == Intent::PlayerLevelUp) {
        if (const Ref<DialogManager> dialogs = DialogManager::GetInstance())
            dialogs->DropAhead(openingDialog());
        const float delay =
            !tutorialFinished() && FTUEModule::Instance().GetCurrentState() == FTUEStates::STATE_13 ? 3.0F : 0.0F;
        // An instant level-up closes with LevelUpExit, which spares a request still waiting
        // underneath. One that came from the request in work closes with Claim, which ends that
        // request.
        if (m_instantLevelUp) {
            startRoutine(OnOpenPlayerLevelUpDialog(std::move(cards), m_shouldBeLevel,
                                                   guarded(this, &CueRewardMonitor::LevelUpExit), delay));
            // Cleared as soon as the dialog is on its way, so that an answer arriving meanwhile
            // for an ordinary case is not taken for a level-up.
            m_levelUpCalled = false;
        } else if (m_currentPendingObject) {
            startRoutine(OnOpenPlayerLevelUpDialog(std::move(cards), m_currentPendingObject->Level,
                                                   guarded(this, &CueRewardMonitor::Claim), delay));
        }
        return;
    }

    const bool isFree = m_currentPendingObject && isFreeState(m_currentPendingObject->StateOfLootCase);
    const auto category = static_cast<quorvel::CueCategory>(PeekData.CueCaseRarity);
    const Ref<DialogManager> dialogs = DialogManager::GetInstance();
    const Action<> claim = guarded(this, &CueRewardMonitor::ClaimLootbox);
    if (features().m_isZorvenleagueOn) {
        std::shared_ptr<vODivisionData> division;
        if (tutorialFinished()) {
            const LeagueDataManager& league = CoreManager::GetLeagueDataManager();
            // Before the first leaderboard, or after a failed one, the player's own division stands in.
            const auto& row = league.GetPlayerData();
            division = league.GetDivisionInfo(row ? row->DivisionId : league.GetDivisionId());
        }
        LootboxQueueItem item{
            std::move(cards), std::move(cover), category, PeekData.CueCaseCover, claim, std::move(division), isFree};
        // A held item keeps m_hasOpenModal set, so no further request is taken while openings are
        // paused. Only league dialogs are held, which is why ProcessNextLootbox opens just that
        // kind.
        if (m_pauseLootOpening) {
            EnqueueLootbox(std::move(item));
        } else {
            if (dialogs)
                dialogs->OpenLootBoxOpeningDialogZorvenleague(std::move(item.AnimationList),
                                                              std::move(item.LootboxCoverSprite), category,
                                                              item.CueCaseCover, claim, isFree);
            RoomEventSequenceManager::Instance().ClearMonitoredList();
        }
    } else if (dialogs) {
        dialogs->OpenLootBoxOpeningDialog(std::move(cards), std::move(cover), category, PeekData.CueCaseCover, claim,
                                          isFree);
    }

    // Runs after the dialog was handed over or held. The callback is taken out first, so it runs
    // once and may itself store a new one through ClaimFreeLootCaseFromShop.
    if (m_currentPendingObject &&
        m_currentPendingObject->StateOfLootCase == StateOfLootCase::GotFreeLootcaseFromTheShop)
        if (const Action<> callback = std::exchange(m_shopCallback, {}))
            callback();
}

// Needs a slot within Type, which is indexed directly; the other lists go through at. Types other
// than gold, gem and cue card get just the type, lock, slot and league fields.
void CueRewardMonitor::makeCard(vOAnimationData& card, const vOCueCasePayload& payload, std::size_t slot) const {
    const auto type = static_cast<TypeIcon>(payload.Type[slot]);
    const std::int64_t amount = at(payload.Amount, slot);
    card.AType = static_cast<int>(type);
    card.ALocked = static_cast<int>(at(payload.LockedDrop, slot));
    card.ASlotNumber = at(payload.SlotNumber, slot);
    if (type == TypeIcon::gold || type == TypeIcon::gem || type == TypeIcon::cuecard) {
        card.CountProgress = countText(amount);
        card.RewardAmount = amount;
    }
    if (type == TypeIcon::gold || type == TypeIcon::gem) {
        const auto* resource = type == TypeIcon::gold ? CueListImageResource::Database::GetGoldResource()
                                                      : CueListImageResource::Database::GetGemResource();
        card.RewardType = type;
        card.RewardIndex = static_cast<int>(type);
        // Without a resource the card keeps its default picture and name but still carries its
        // amount.
        if (resource) {
            card.FrontCardImage = resource->GetCueCardSprite();
            card.Name = resource->GetLocalizedName();
        }
        card.Rarity = 0;
        card.CommonType = std::string(nameOf(type));
    } else if (type == TypeIcon::cuecard) {
        // For a cue card the locked-drop entry is the cue's id, not a lock.
        const std::int64_t cueId = at(payload.LockedDrop, slot);
        card.RewardType = TypeIcon::cuecard;
        card.RewardIndex = 3;
        card.Rarity = at(payload.CardRarities, slot);
        card.CommonType = std::string(nameOf(static_cast<quorvel::CueCategory>(card.Rarity)));
        card.CueId = cueId;
        // A slot of random cards names no cue: it has no picture or name of its own.
        if (const auto* cue = cueId > 0 ? CueListImageResource::Database::GetCueByBundleId(cueId) : nullptr) {
            card.FrontCardImage = cue->GetCueCardSprite();
            card.Name = cue->GetLocalizedName();
        }
    }
    if (features().m_isZorvenleagueOn) {
        // Looked up by slot, before the cards are sorted. The list {0, 0, 1, 1} marks slots 2 and
        // 3, and slots beyond its end are unmarked.
        card.IsLimitedEdition = slot < m_testLimitedEditionList.size() && m_testLimitedEditionList[slot] == 1;
        if (tutorialFinished()) {
            const auto& player = applicationModel().PlayerData;
            const int old = player ? player->DivisionIdOld : 0;
            // The division is at least 1: a missing player or an old division of 0 gives 1, while
            // 4 stays 4.
            card.DivisionId = old > 1 ? old : 1;
        } else {
            // During the tutorial -1 takes the place of a division.
            card.DivisionId = -1;
        }
    }
}

RecordList<vOAnimationData> CueRewardMonitor::GetAnimationList(const vOCueCasePayload& PeekData) const {
    RecordList<vOAnimationData> cards;
    for (std::size_t slot = 0; slot < PeekData.Type.size(); ++slot) {
        auto card = std::make_shared<vOAnimationData>();
        makeCard(*card, PeekData, slot);
        cards.push_back(std::move(card));
    }
    QuorvelLogger::Log("Gathered Data:\nRoomId:{0}, a_nCueCaseID:{1}, a_nCover:{2}, a_nRarity:{3}, a_anType:{4}, "
                       "a_anSlotNumber:{5}, a_anAmount:{6}, a_anLockedDrop:{7}, a_abLimitedEdition:{8}, "
                       "a_anCardRarity:{9} ",
                       currentRoomIdToPeek, PeekData.CueCaseId, PeekData.CueCaseCover, PeekData.CueCaseRarity,
                       joined(PeekData.Type), joined(PeekData.SlotNumber), joined(PeekData.Amount),
                       joined(PeekData.LockedDrop), joined(PeekData.LimitedEdition), joined(PeekData.CardRarities));
    // Sorting comes last because makeCard looks everything up by slot. Types {3, 1, 2, 3} with
    // rarities {2, 0, 0, 1} come out as gold, gems, the cue card of rarity 1, then that of rarity
    // 2.
    std::ranges::stable_sort(cards, [](const auto& a, const auto& b) {
        return std::pair(a->RewardType, a->Rarity) < std::pair(b->RewardType, b->Rarity);
    });
    return cards;
}

// Adds to running totals, so calling it twice for the same cards would count them twice. Cards of
// 800 gold and 4 gems raise AcquiredGold by 800 and AcquiredGem by 4, followed by a single
// ResourcesUpdate.
void CueRewardMonitor::ExtractGoldAndGems(const RecordList<vOAnimationData>& cards) {
    ApplicationModel& model = applicationModel();
    std::int64_t lastGold = 0;
    std::int64_t lastGem = 0;
    for (const auto& card : cards) {
        if (card->RewardType == TypeIcon::gem) {
            model.AcquiredGem += card->RewardAmount;
            lastGem = card->RewardAmount;
        } else if (card->RewardType == TypeIcon::gold) {
            model.AcquiredGold += card->RewardAmount;
            lastGold = card->RewardAmount;
        }
    }
    // A case with only cue cards leaves both last amounts at 0, so no update is sent.
    if ((lastGold <= 0 && lastGem <= 0) || (model.AcquiredGold <= 0 && model.AcquiredGem <= 0))
        return;
    model.BroadcastLocalEvents({"", LocalEvents::ResourcesUpdate, {}, NavigationButtonId::None});
}

// From rarity 3 up the cover id alone decides; rarities 1 and 2 need both values, as in rarity 1
// with cover 16. Below 1, or when no cover is found, the sprite is empty.
Sprite CueRewardMonitor::GetLootboxCoverSprite(int rarity, int lootboxCoverId) {
    using Covers = LootBoxesCoverResource::Database;
    const LootBoxesCoverResource* cover = rarity >= 3   ? Covers::GetCoverById(lootboxCoverId)
                                          : rarity >= 1 ? Covers::GetCoverByRarityAndId(rarity, lootboxCoverId)
                                                        : nullptr;
    return cover ? cover->LootCoverImage : Sprite{};
}

void CueRewardMonitor::EnqueueLootbox(LootboxQueueItem item) {
    lootboxQueue.push_back(std::move(item));
}

void CueRewardMonitor::ProcessNextLootbox() {
    if (!lootboxQueue.empty()) {
        QuorvelLogger::Log("ProcessNextLootbox==============");
        // Taken out of the queue before the dialog opens, so a nested call would get the next item
        // and not this one again.
        LootboxQueueItem item = std::move(lootboxQueue.front());
        lootboxQueue.pop_front();
        if (const Ref<DialogManager> dialogs = DialogManager::GetInstance())
            dialogs->OpenLootBoxOpeningDialogZorvenleague(std::move(item.AnimationList),
                                                          std::move(item.LootboxCoverSprite), item.CueCategory,
                                                          item.CueCaseCover, item.ClaimCallback, item.IsFree);
        return;
    }
    // Reached only with nothing held, after a claim or a request given up. step calls this method
    // only for a filled queue, so the event is not raised on every frame.
    if (!tutorialFinished() && HasFTUEReward)
        FTUEClaimed();
}

bool CueRewardMonitor::isTutorialCaseOpen() const {
    return m_currentPendingObject && m_currentPendingObject->CuecaseId == tutorialCaseId && m_hasOpenModal;
}

void CueRewardMonitor::OpenCueCaseForFTUE() {
    // The match's own end may have opened it already; a second one would pay nothing and only stand in the way.
    if (isTutorialCaseOpen() || m_tutorialCaseClaimed)
        return;
    // Set directly, without going through the list, so that Claim recognises the tutorial's case
    // by its id.
    m_currentPendingObject = PendingRequest{.MyIntent = Intent::OpenLootBox,
                                            .CuecaseId = tutorialCaseId,
                                            .StateOfLootCase = StateOfLootCase::GotFromUnclaimedLootCase};
    m_isProcessingLootCase = true;
    AnalyticsManager::Instance().SendViewFTUEReward_10();
    // Slot 0 holds 2000 gold and slot 1 holds 20 of cue 1 at rarity 1. While the tutorial is
    // unfinished the flag starts as true, and since the state is not free and 18 matches 18 it
    // stays true: the 2000 are shown but not added to AcquiredGold.
    openCueCaseOK(caseOf(tutorialCaseId, 18, 1, {1, 3}, {2000, 20}, {0, 1}, {0, 1}), {});
}

// Request and answer share the id 200, so they match. The slots are 800 gold, 4 gems, 16 of cue 1
// at rarity 1 and 4 of cue 202 at rarity 2; once the tutorial is finished the gold and gems are
// added to the totals.
void CueRewardMonitor::TestCase(int cover, int rarity, StateOfLootCase state) {
    m_currentPendingObject =
        PendingRequest{.MyIntent = Intent::OpenLootBox, .CuecaseId = testCaseId, .StateOfLootCase = state};
    m_isProcessingLootCase = true;
    openCueCaseOK(caseOf(testCaseId, cover, rarity, {1, 2, 3, 3}, {800, 4, 16, 4}, {0, 0, 1, 202}, {0, 0, 1, 2}), {});
}

void CueRewardMonitor::TestFreeCase() {
    // Slots 2 and 3 are the two cue cards of the test case.
    if (features().m_isZorvenleagueOn)
        m_testLimitedEditionList = {0, 0, 1, 1};
    // The shop state marks the dialog as free and also runs a shop callback that is still stored.
    TestCase(16, 1, StateOfLootCase::GotFreeLootcaseFromTheShop);
}

void CueRewardMonitor::TestCommonCase() {
    TestCase(16, 1, StateOfLootCase::GotFromUnclaimedLootCase);
}

void CueRewardMonitor::TestUnCommonCase() {
    TestCase(17, 2, StateOfLootCase::GotFromUnclaimedLootCase);
}

// From this rarity on, the cover is found by its id alone, so 3 here and 4 and 8 below need no
// matching rarity.
void CueRewardMonitor::TestRareCase() {
    TestCase(3, 3, StateOfLootCase::GotFromUnclaimedLootCase);
}

void CueRewardMonitor::TestEpicCase() {
    TestCase(4, 4, StateOfLootCase::GotFromUnclaimedLootCase);
}

void CueRewardMonitor::TestLegendaryCase() {
    TestCase(8, 5, StateOfLootCase::GotFromUnclaimedLootCase);
}

} // namespace quorvel
