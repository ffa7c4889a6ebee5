// The room card's wager choice, its lock, and the buttons that show both.
#include "base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/home/tabs/HomeScreenView.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/BadgeResource.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/rooms/card/GatedWagerControllerView.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/rooms/model/GatedWagersManager.h"
#include "game/rooms/model/SeasonRoomManager.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/text/FontHelper.h"

#include <algorithm>

namespace quorvel {

namespace {

/// Open to a newcomer who has finished the tutorial, whatever it asks for.
constexpr std::int64_t firstWagerRoomId = 5;
// IsPlayerLocked treats divisions up to this one as a newcomer's, and refreshDivision stores it as
// 0.
constexpr int lowestDivision = 1;
// While the player's record holds this value, refreshDivision asks the league instead.
constexpr int unknownDivision = 0;
constexpr double gatedWagerDelayMillis = 1000;

// Compares amount, currency and rake but not the reward progression, so two wagers with the same
// stake may still advance the case differently.
bool isSameStake(const Wager& a, const Wager& b) {
    return a.getWagerAmount() == b.getWagerAmount() && a.getWagerCurrencyID() == b.getWagerCurrencyID() &&
           a.getRakeAmount() == b.getRakeAmount();
}

bool isFreeRoom(const vOLocationData& data) {
    return data.IsPracticeRoom || data.IsArcadeRoom;
}

} // namespace

// Returns a copy, so callers may keep it while the card's data changes. A flyer or an ordinary
// room gets the list of its source unchanged. A season room gets the wagers that both the source
// and the room itself offer, in the source's order. If the source has 100, 500 and 1000 and the
// room 500 and 1000 with equal currency and rake, the result is 500 and 1000; if nothing matches,
// all three come back.
std::vector<Wager> LocationCardView::GetWagers() const {
    if (!hasRoom())
        return {};
    const std::vector<Wager>& offered = sourceIf(m_isFlyer || IsSeasonRoom).CurrentRoom->getWagers();
    if (m_isFlyer || !IsSeasonRoom)
        return offered;

    const std::vector<Wager>& own = room().getWagers();
    std::vector<Wager> shared;
    for (const Wager& wager : offered) {
        const auto match = std::ranges::find_if(own, [&](const Wager& other) { return isSameStake(wager, other); });
        // Takes the room's own entry and not the source's, so that its reward progression is the
        // one used.
        if (match != own.end())
            shared.push_back(*match);
    }
    return shared.empty() ? offered : shared;
}

// Three wagers give 2. An empty list gives 0, just as a single wager does, so whoever uses the
// index must still test for an empty list.
int LocationCardView::GetMaxAllowedIndex() const {
    return std::max(static_cast<int>(GetWagers().size()) - 1, 0);
}

int LocationCardView::GetLowestBalance() const {
    const std::vector<Wager> wagers = GetWagers();
    return wagers.empty() ? 0 : std::ranges::min(wagers, {}, &Wager::getWagerAmount).getWagerAmount();
}

// Selects the last wager and forgets the player's choice, after which keptWager returns nothing
// until the next step. m_highestWager reads the fee that selectWager has just set, so the order
// counts, and it relies on the list ending with its highest amount.
void LocationCardView::SetInitialIndex() {
    m_wagerChosen = false;
    selectWager(GetMaxAllowedIndex());
    m_highestWager = m_currentFee;
}

// Must be asked before m_locationData is replaced by the next record, since it compares the two. A
// wager that was merely preselected is not kept.
std::optional<Wager> LocationCardView::keptWager(const vOLocationData& next) const {
    const bool sameRoom =
        hasRoom() && next.RoomId == m_locationData->RoomId && next.IsSeasonRoom == m_locationData->IsSeasonRoom;
    return m_wagerChosen && sameRoom ? m_locationData->CurrentWager : std::nullopt;
}

// Looks for the stake and not the index, because the new list may differ: a kept 500 at index 1 of
// 100, 500, 1000 lands on index 0 of 500, 1000. If the stake is gone, the choice is dropped and
// the last wager is selected.
void LocationCardView::selectKeptWager(const Wager& kept) {
    const std::vector<Wager> wagers = GetWagers();
    const auto same = std::ranges::find_if(wagers, [&](const Wager& wager) { return isSameStake(wager, kept); });
    if (same == wagers.end()) {
        SetInitialIndex();
        return;
    }
    m_highestWager = wagers.back().getWagerAmount();
    selectWager(static_cast<int>(same - wagers.begin()));
}

// The one place that moves the index, and with it the record's wager, both fees and the progress
// it earns. Indexes beyond the ends are clamped: with three wagers, 3 becomes 2 and -1 becomes 0.
// With no wagers the index is 0 and the former fee and wager stay.
void LocationCardView::selectWager(int index) {
    const std::vector<Wager> wagers = GetWagers();
    m_wagerIndex = std::clamp(index, 0, GetMaxAllowedIndex());
    if (!wagers.empty()) {
        const Wager& wager = wagers.at(static_cast<std::size_t>(m_wagerIndex));
        m_locationData->CurrentWager = wager;
        m_locationData->EntryFee = m_currentFee = wager.getWagerAmount();
        rewardProgressFromWager = wager.getRoomRewardProgression();
    }
    object()->set("wagerCount", static_cast<int>(wagers.size()));
    object()->set("wagerIndex", m_wagerIndex);
    UpdateEntryFeeTextDisplay();
    UpdateButtonState();
}

// Returns whether the press was accepted, not whether the index moved: at either end it still
// returns true, and the callers report the click.
bool LocationCardView::stepWager(int step) {
    if (tutorialBlocks() || GetWagers().empty())
        return false;
    m_wagerChosen = true;
    selectWager(m_wagerIndex + step);
    // The flag has to be settled before FillData, whose booster update applies it again to the
    // warning.
    if (features().m_gatedWagersOn)
        SetGatedWagerWarning(isHeldAtGate());
    FillData();
    return true;
}

void LocationCardView::ClickAddPotMoneyActive() {
    if (stepWager(1))
        AnalyticsManager::Instance().FirebaseLocationClickWagerUp();
}

void LocationCardView::ClickLessPotMoneyActive() {
    if (stepWager(-1))
        AnalyticsManager::Instance().FirebaseLocationClickWagerDown();
}

void LocationCardView::UpdateEntryFeeTextDisplay() {
    if (isFreeRoom(*m_locationData)) {
        entryFeeInfo->setText("");
        m_fontHelper->RemoveResourceIconAndSetFontSize();
        practiceInfoInfo->setText(strings::upper(m_locationData->IsPracticeRoom
                                                     ? QuorvelLocalization::Translate("GEN_PRACTICE", "Practice")
                                                     : QuorvelLocalization::Translate("GEN_ARCADE", "Arcade")));
    } else {
        entryFeeInfo->setText(QuorvelTools::FormatNumberWithSuffix(m_currentFee));
        m_fontHelper->RestoreFromResourceRemoval();
        practiceInfoInfo->setText("");
    }
}

void LocationCardView::UpdateLevel(int level) {
    m_playerLevel = level;
    UpdateButtonState();
}

// Without a room the card counts as locked. With leagues off only the player's level decides. With
// leagues on the division does, and practice and arcade rooms are exempt: a requirement of 4 locks
// out division 3 and admits 4.
bool LocationCardView::IsPlayerLocked() const {
    if (!hasRoom())
        return true;
    if (!features().m_isZorvenleagueOn)
        return m_playerLevel < room().getDivisionUnlockRequirement();
    // The exemption lasts only until HasWin reports a win; after that this room follows the
    // division rule below.
    if (FTUEModule::Instance().HasFinishedFTUE && room().getRoomID() == firstWagerRoomId &&
        m_playerDivision <= lowestDivision && !HomeScreenView::HasWin())
        return false;
    return !isFreeRoom(*m_locationData) && m_playerDivision < sourceIf(m_isFlyer || IsSeasonRoom).RoomUnlockDivision;
}

void LocationCardView::refreshDivision() {
    // A login makes the player's data anew, and its division is unknown (0) until the first leaderboard arrives: the
    // league then still holds the division that the login reported.
    const auto& player = applicationModel().PlayerData;
    // Division 1 is stored as 0, while 2 and above stay as they are. The newcomer test in
    // IsPlayerLocked accepts 0 and 1 alike.
    if (player && player->DivisionIdOld != unknownDivision)
        m_playerDivision = player->DivisionIdOld == lowestDivision ? 0 : player->DivisionIdOld;
    else
        m_playerDivision = LeagueDataManager::Instance().GetDivisionId();

    const int required = sourceIf(m_isFlyer).RoomUnlockDivision;
    // When no badge is found for the division, the former picture stays.
    if (const BadgeResource* badge = BadgeResource::Database::GetBadgeFrameById(required))
        m_division_badge->setSprite(badge->BadgeImage);
    m_divisionName->setText(QuorvelTools::GetTranslatedDivisionNameById(required));
    levelInfo->setText(std::to_string(room().getDivisionUnlockRequirement()));
}

// The home screen shows another division: the rooms that it opens or closes follow at once.
void LocationCardView::OnDivisionShown() {
    if (!hasRoom())
        return;
    // The division first: UpdateButtonState compares m_playerDivision and would otherwise decide
    // on the old one.
    refreshDivision();
    UpdateButtonState();
}

/// A season room that is not open, or not yet open to this player.
bool LocationCardView::isClosed() const {
    const SeasonRoomManager& seasons = SeasonRoomManager::Instance();
    if (m_seasonRoomState == SeasonRoomState::Dummy || (m_isFlyer && seasons.IsUsinDummySeasonRoom()))
        return true;
    return m_locationData->IsSeasonRoom && (m_locationData->IsDummy || seasons.IsSeasonRoomLocked());
}

void LocationCardView::UpdateButtonState() {
    if (!hasRoom())
        return;
    // m_isLocked covers the player's lock and a running unlock animation, but not a closed season
    // room. Such a room shows the disabled button while m_isLocked may be false.
    m_isLocked = IsPlayerLocked() || m_hasUnlockAnimation;
    const bool open = !m_isLocked && !isClosed();
    showPlayLook(!open ? PlayLook::Disabled : SetToPurple ? PlayLook::StartNow : PlayLook::Enabled);
    showArrows();

    // The stylized font marks a fee that the player cannot pay, and only on an open card. A season
    // room counts as having a choice even with a single wager.
    const bool hasChoice = GetWagers().size() > 1 || m_locationData->IsSeasonRoom;
    if (open && hasChoice && !Wallet::getWallet().hasCurrency(CurrencyType::Chips, m_currentFee))
        m_fontHelper->SetFontToStylized();
    else
        m_fontHelper->SetFontToStandard();
}

void LocationCardView::showPlayLook(PlayLook look) {
    m_btnEnabledPlay->setActive(look == PlayLook::Enabled);
    m_btnStartNowAllowPlay->setActive(look == PlayLook::StartNow);
    m_btnDisabedPlay->setActive(look == PlayLook::Disabled);

    // The requirement is hidden during the tutorial effects and on a placeholder. Otherwise
    // exactly one of the two containers shows: the division with leagues on, the level with
    // leagues off.
    const bool namesRequirement = !m_FTUEEffectsSet->isActiveSelf() && m_seasonRoomState != SeasonRoomState::Dummy;
    m_divisionContainer->setActive(namesRequirement && features().m_isZorvenleagueOn);
    m_levelContainer->setActive(namesRequirement && !features().m_isZorvenleagueOn);
}

void LocationCardView::showArrows() {
    // Becomes -1 for an empty list, where GetMaxAllowedIndex would give 0. A practice room without
    // wagers is recognised by that, and hides its arrows.
    const int last = static_cast<int>(GetWagers().size()) - 1;
    const bool hidden = isClosed() || m_locationData->IsArcadeRoom || (m_locationData->IsPracticeRoom && last < 0) ||
                        (m_isLocked && last > 0 && m_wagerIndex == last);
    // Each side shows its enabled or its disabled arrow, never both. With three wagers, index 0
    // gives a disabled left and an enabled right arrow, and index 2 the reverse.
    m_btnEnabledLeft->setActive(!hidden && m_wagerIndex > 0);
    m_btnDisabledLeft->setActive(!hidden && m_wagerIndex == 0);
    m_btnEnabledRight->setActive(!hidden && m_wagerIndex < last);
    m_btnDisabedRight->setActive(!hidden && m_wagerIndex >= last);
}

// Answers whether the current fee in this room has a gate, and on success also refills GatedWager
// and hands it to the view. On failure the view keeps its earlier data, so the result must be
// tested before the view is used.
bool LocationCardView::IsGatedWagerRefreshed() {
    if (GetWagers().empty())
        return false;
    const auto gates = GatedWagersManager::Instance().GetGatedWagers(room().getRoomID(), m_currentFee, false);
    if (!gates)
        return false;
    // Only the first gate that asks for a level above 0 counts; the others are ignored.
    const auto gate = std::ranges::find_if(*gates, [](const auto& each) { return each.getLevel() > 0; });
    if (gate == gates->end())
        return false;

    if (!GatedWager)
        GatedWager = std::make_shared<vOGatedWagerData>();
    GatedWager->GatedWagerId = 0;
    GatedWager->RequiredCueId = gate->getCueID();
    GatedWager->RequiredCueLevel = gate->getLevel();
    GatedWager->RequiredCueFamily = gate->getFamily();
    GatedWager->RequiredRarity = gate->getRarity();
    GatedWager->RoomId = room().getRoomID();
    GatedWager->HighestGatedWagerAmount = m_currentFee;
    GatedWager->TraceProperties();
    m_gatedWagerView->GatedWagerData = GatedWager;
    return true;
}

// The order of the tests is needed: IsClearedOnCueRequirements may only be asked once the refresh
// has given the view the data for this wager.
bool LocationCardView::isHeldAtGate() {
    return m_gatedWagerView->IsInHighestWager(m_wagerIndex) && IsGatedWagerRefreshed() &&
           !m_gatedWagerView->IsClearedOnCueRequirements();
}

Task LocationCardView::InitGatedWagers() {
    co_await delay(gatedWagerDelayMillis);
    // The card may have gone during the wait, so isAlive comes before any member is read.
    if (isAlive() && features().m_gatedWagersOn)
        SetGatedWagerWarning(!m_isLocked && isHeldAtGate());
}

// The flag records the gate alone, while the warning also shows when a better booster is available
// on an unlocked card. A visible warning therefore does not mean that passGatedWager will hold the
// press.
void LocationCardView::SetGatedWagerWarning(bool value) {
    m_gatedWagerFlagOn = value;
    m_gatedWagerWarning->setActive(value || (m_boostable && !m_maxBooster && !m_isLocked));
}

} // namespace quorvel
