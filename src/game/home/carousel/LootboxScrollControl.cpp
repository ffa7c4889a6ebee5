#include "game/home/carousel/LootboxScrollControl.h"

#include "base/Clock.h"
#include "base/Json.h"
#include "engine/app/Screen.h"
#include "engine/scene/Binder.h"
#include "files/JsonText.h"
#include "game/home/RoomEventSequenceManager.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/home/carousel/CarouselScroller.h"
#include "game/home/carousel/RewardClock.h"
#include "game/home/carousel/SeasonRoomControllerView.h"
#include "game/home/carousel/SeasonRoomFlyerView.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/rooms/model/SeasonRoomManager.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(LootboxScrollControl);

namespace {

// The rooms open one by one after a login, and a shorter list is still on its way.
constexpr std::size_t fewestRooms = 6;
constexpr double clockPeriodMs = 1000;

// The cards made ahead, before the first row is shown: as many as the rooms usually run to, and the season room's.
// A longer row makes the rest when it is shown.
constexpr int normalCardsAhead = 8;

// Scroll positions by room, from this id up.
constexpr std::int64_t firstScrolledRoomId = 5;
constexpr std::array positionsWithoutSeason{0.0F, 0.295F, 0.577F, 0.855F, 1.0F, 1.0F};
constexpr std::array positionsWithSeason{0.0F, 0.229F, 0.449F, 0.669F, 0.888F, 1.0F};

float scrollPositionOf(const Room& room, bool hasSeasonCard) {
    const auto& positions = hasSeasonCard ? positionsWithSeason : positionsWithoutSeason;
    const std::int64_t slot = std::max(room.getRoomID(), firstScrolledRoomId) - firstScrolledRoomId;
    return positions[std::min(static_cast<std::size_t>(slot), positions.size() - 1)];
}

bool tutorialWantsFirstRoom() {
    const FTUEModule& tutorial = FTUEModule::Instance();
    return !tutorial.HasFinishedFTUE && tutorial.GetCurrentState() <= FTUEStates::STATE_1;
}

void discard(const std::vector<LootboxScrollControl::Card>& cards) {
    for (const auto& card : cards) {
        card->CleanUp();
        card->object()->destroy();
    }
}

} // namespace

void LootboxScrollControl::bind(Binder& scene) {
    scene.field("m_normalCard", m_normalCard);
    scene.field("m_seasonCard", m_seasonCard);
    scene.field("m_container", m_container);
    scene.field("m_scroller", m_scroller);
    scene.field("m_seasonRoomFlyer", m_seasonRoomFlyer);
    scene.field("m_seasonRoomControllerView", m_seasonRoomControllerView);
    scene.field("m_seasonRoomPreMovement", m_seasonRoomPreMovement);
    scene.field("m_spareHolder", m_spareHolder);
}

void LootboxScrollControl::makeCardsAhead() {
    // The season room's card is the larger. Those still held from an earlier time are not made again.
    std::vector<SpareCards::Planned> cards;
    if (m_spares.held(m_seasonCard) < 1)
        cards.push_back({.card = m_seasonCard, .frames = 3, .hurriedFrames = 3});
    cards.insert(cards.end(), std::max(0, normalCardsAhead - m_spares.held(m_normalCard)),
                 {.card = m_normalCard, .frames = 2, .hurriedFrames = 1});
    if (!cards.empty())
        m_spares.makeAhead(std::move(cards), m_spareHolder);
}

void LootboxScrollControl::onEnable() {
    if (m_propagateData)
        startTimer();
}

void LootboxScrollControl::onDisable() {
    m_countdown.cancel();
    abandonSeasonMove();
}

void LootboxScrollControl::Initialize() {
    if (std::exchange(m_isInitialized, true))
        return;
    m_viewModel.Initialized.add(this, &LootboxScrollControl::ConstructRooms);
    m_viewModel.DataRefreshed.add(this, &LootboxScrollControl::ConstructRooms);
    m_viewModel.StopTimerUpdate.add(this, &LootboxScrollControl::OnStopTimer);
    m_viewModel.ResumeTimerUpdate.add(this, &LootboxScrollControl::startTimer);
    m_viewModel.PlayerMovement.add(this, &LootboxScrollControl::OnPlayerMovement);
    m_viewModel.RecoveredFromSleep.add(this, &LootboxScrollControl::OnRecoveredFromSleep);
    m_viewModel.GameOverFlag.add(this, [this] { m_viewModel.ForcedRefresh(); });
    m_viewModel.UnlockRoom.add(this, &LootboxScrollControl::OnUnlockRooms);
    m_viewModel.StartSeasonRoomSequence.add(this, &LootboxScrollControl::OnStartSeasonRoomSequence);
    HomeSequenceManager::GetInstance().BackHome.add(this, &LootboxScrollControl::onBackHome);
    applicationModel().BroadCastLocalAction.add(this, &LootboxScrollControl::onScreenChange);
    applicationModel().BroadCastAnimationSignalAction.add(this, &LootboxScrollControl::answerForMissingCard);
    Screen::resized.add(this, [this] {
        if (isActiveInHierarchy())
            startRoutine(rescrollAfterResize());
    });

    BreadcrumbsManager::Instance().locationModule.Initialize();
    m_viewModel.Initialize();
}

void LootboxScrollControl::DeInitialize() {
    m_viewModel.DeInitialize();
    HomeSequenceManager::GetInstance().BackHome.removeAll(this);
    Screen::resized.removeAll(this);
    applicationModel().BroadCastAnimationSignalAction.removeAll(this);
    applicationModel().BroadCastLocalAction.removeAll(this);
    EmptyContainer();
}

bool LootboxScrollControl::isAwayForMatch() {
    const HomeSequenceManager& sequence = HomeSequenceManager::GetInstance();
    return sequence.GetIsInGameMode() || sequence.IsFlowOngoing();
}

void LootboxScrollControl::Show() {
    // Shown again while it is on screen (in a new language, say), a row at rest is kept as a hidden one is.
    const bool onScreenAtRest =
        isActiveInHierarchy() && !locationCardList.empty() && m_seasonStage == SeasonStage::Idle;
    setActive(true);
    m_placement.reset();
    // After a match the room's bar has to run from where the player left it. Otherwise the row is built anew from
    // the rooms' data: from the cards kept at rest since it was left, bound again, or from new ones.
    if (!isAwayForMatch()) {
        if (m_keptAtRest || onScreenAtRest)
            wakeKeptCards();
        else
            EmptyContainer();
    }
    m_keptAtRest = false;
    // Shown before its rooms are known (a demo goes home at once), the row wants its cards made ahead sooner.
    if (locationCardList.empty())
        m_spares.hurry(buildsLater());
    for (const Card& card : locationCardList)
        card->InitializeModels();
    Initialize();
    m_viewModel.TriggerPlayerDataUpdate();
    m_viewModel.ForcedRefresh();
}

void LootboxScrollControl::Hide() {
    OnStopTimer();
    // A row at rest (no match, sequence or season move under way) is kept hidden, listening to nothing, and bound
    // again when the home tab shows: making nine cards anew took some 100 ms in one frame.
    const bool atRest = !locationCardList.empty() && !isAwayForMatch() && m_seasonStage == SeasonStage::Idle;
    setActive(false);
    if (atRest) {
        for (const Card& card : locationCardList)
            card->CleanUp();
        m_keptAtRest = true;
        return;
    }
    const bool hadCards = !locationCardList.empty();
    EmptyContainer();
    // Going back to the home tab makes its row anew: its cards are made again ahead while another tab is shown.
    if (hadCards)
        makeCardsAhead();
}

void LootboxScrollControl::wakeKeptCards() {
    std::erase_if(locationCardList, [](const Card& card) { return !card; });
    for (const Card& card : locationCardList)
        card->Rewind();
}

// Back from the matchmaking screen without a match, home binds its row again; a match keeps it as it is.
void LootboxScrollControl::onScreenChange(const LocalSignal& signal) {
    if (signal.EventType != LocalEvents::ChangeScreen || !signal.Payload)
        return;
    if (signal.Payload->Name == ScreenNames::MatchMakingScreen && !locationCardList.empty()) {
        m_keptAtRest = m_seasonStage == SeasonStage::Idle;
    } else if (signal.Payload->Name == ScreenNames::GameScreen) {
        m_keptAtRest = false;
        m_spares.drop();
        // Home after a match offers every room at its highest wager again.
        for (const Card& card : locationCardList)
            card->ForgetChosenWager();
    }
}

void LootboxScrollControl::EmptyContainer() {
    m_keptAtRest = false;
    m_placement.reset();
    abandonSeasonMove();
    m_constructionDue.cancel();
    discard(std::exchange(m_prepared, {}));
    discard(std::exchange(locationCardList, {}));
}

// Binding a row's first cards to their rooms is more than a frame's work beside the screen that shows them. Under the
// login's loader or a dialog, where nothing is seen of the row until the cover goes, half of its plain rooms' cards
// take their data in the frame that shows home and the row is built in the next, where those cards are bound again at
// little cost. A row that has its cards, or that is in view, is built at once.
void LootboxScrollControl::ConstructRooms() {
    if (m_constructionDue.isRunning())
        return;
    if (buildsLater()) {
        prepareCards();
        m_constructionDue = startRoutine(constructRoomsNextFrame());
        return;
    }
    constructRoomsNow();
}

void LootboxScrollControl::prepareCards() {
    discard(std::exchange(m_prepared, {}));
    std::vector<LocationPtr> plain;
    std::ranges::copy_if(m_viewModel.locationList, std::back_inserter(plain),
                         [](const LocationPtr& record) { return record && !record->IsSeasonRoom; });
    plain.resize(plain.size() / 2);
    for (const LocationPtr& record : plain)
        m_prepared.push_back(CreateLocation(record));
}

bool LootboxScrollControl::buildsLater() const {
    const auto dialogs = DialogManager::GetInstance();
    const bool covered = dialogs && dialogs->GetCurrentDialogId() != DialogId::None;
    return locationCardList.empty() && covered && isActiveInHierarchy();
}

Routine LootboxScrollControl::constructRoomsNextFrame() {
    co_await nextFrame();
    constructRoomsNow();
}

void LootboxScrollControl::constructRoomsNow() {
    if (!showRecords())
        return;
    if (tutorialWantsFirstRoom()) {
        locationCardList.front()->SetRoomData();
        locationCardList.front()->SetCurrentRoomWager();
    }
    if (isAwayForMatch() || startSeasonSequenceIfDue())
        return;
    // The rooms' data is re-applied whenever a case comes or goes: the row stays where the player has taken it.
    if (m_placement == placementNow())
        BreadcrumbsManager::Instance().locationModule.PlayRoomUnlockAnimations();
    else
        UnlockRooms();
}

// Gives every record a card and every card its place. Cards are kept, as one may be in the middle of an animation.
bool LootboxScrollControl::showRecords() {
    const bool hidden = !object()->isActiveSelf();
    if (hidden || m_seasonStage == SeasonStage::Moving || m_viewModel.locationList.size() < fewestRooms)
        return false;

    std::vector<Card> arranged;
    for (const LocationPtr& record : recordsInShownOrder()) {
        Card card = takeCardFor(*record);
        if (card)
            bindCard(*card, record);
        else
            card = CreateLocation(record);
        card->LocalIndex = static_cast<int>(arranged.size());
        card->object()->setName(fmt::format("{}{}", card->IsSeasonRoom ? "SR" : "NS", card->LocalIndex));
        card->object()->setSiblingIndex(card->LocalIndex);
        arranged.push_back(card);
    }
    discard(std::exchange(locationCardList, std::move(arranged)));
    discard(std::exchange(m_prepared, {}));
    BreadcrumbsManager::Instance().locationModule.LocationCardViewList = locationCardList;

    for (const Card& card : locationCardList) {
        card->EnableSeasonRoomComingSoon(SeasonRoomManager::Instance().IsUsinDummySeasonRoom());
        card->UpdateButtonState();
    }
    startTimer();
    return true;
}

LootboxScrollControl::Card LootboxScrollControl::takeCardFor(const vOLocationData& record) {
    const auto prepared = std::ranges::find_if(m_prepared, [&](const Card& card) {
        return card->LocationData()->RoomId == record.RoomId && card->IsSeasonRoom == record.IsSeasonRoom;
    });
    if (prepared != m_prepared.end()) {
        Card card = *prepared;
        m_prepared.erase(prepared);
        return card;
    }
    Card card = cardOfRoom(record.RoomId);
    if (!card || card->IsSeasonRoom != record.IsSeasonRoom)
        return nullptr;
    std::erase(locationCardList, card);
    return card;
}

LootboxScrollControl::Card LootboxScrollControl::CreateLocation(const LocationPtr& data) {
    const Template& kind = data->IsSeasonRoom ? m_seasonCard : m_normalCard;
    Card card;
    if (const Ref<SceneObject> spare = m_spares.take(kind)) {
        // Moved into the row, it wakes as a card made there would.
        spare->setParent(m_container);
        card = spare->component<LocationCardView>();
    } else {
        card = kind.instantiate<LocationCardView>(m_container);
    }
    card->IsSeasonRoom = data->IsSeasonRoom;
    if (features().IsGatedWagersOn())
        card->GatedWager = std::make_shared<vOGatedWagerData>();
    bindCard(*card, data);
    card->InitializeModels();
    return card;
}

void LootboxScrollControl::bindCard(LocationCardView& card, const LocationPtr& data) const {
    if (card.IsSeasonRoom)
        card.SourceLocationDataForSR = m_seasonRoomSourceData;
    card.UpdateLevel(m_currentPlayerLevel);
    card.SetLocationData(data);
}

LootboxScrollControl::Card LootboxScrollControl::cardOfRoom(std::string_view roomId) const {
    const auto found = std::ranges::find_if(locationCardList,
                                            [&](const Card& card) { return card->LocationData()->RoomId == roomId; });
    return found == locationCardList.end() ? nullptr : *found;
}

void LootboxScrollControl::OnPlayerMovement(int level) {
    m_currentPlayerLevel = level;
    for (const Card& card : locationCardList)
        card->UpdateLevel(level);
}

void LootboxScrollControl::OnRecoveredFromSleep() {
    if (isAwayForMatch())
        return;
    QuorvelLogger::Log("ApplicationStateMonitor: OnRecoveredFromSleep: Emptying out containers.");
    OnStopTimer();
    EmptyContainer();
}

void LootboxScrollControl::OnUnlockRooms() {
    QuorvelLogger::Log("ROOM FLOW: LootboxScrollControl: UNLOCKING ROOMS...");
    m_viewModel.RefreshDataWithoutFlow();
    showRecords();
    UnlockRooms();
}

// The card that was played has ignored its data since; the view stays where the sequence left it.
void LootboxScrollControl::onBackHome() {
    for (const Card& card : locationCardList)
        card->IsAllowDataMovement = true;
    if (m_viewModel.RefreshDataWithoutFlow() && showRecords())
        startSeasonSequenceIfDue();
}

void LootboxScrollControl::answerForMissingCard(const AnimationSignal& signal) const {
    if (signal.EventType != LocalEvents::AnimationEventRoomProgress || !signal.Payload)
        return;
    // The cards of a hidden row are kept but listen to nothing, so none of them answers.
    if (!object()->isActiveSelf() ||
        !cardOfRoom(tindral::files::parseJson<Json>(signal.Payload->text()).value("roomId", "")))
        broadcastAnimation(LocalEvents::AnimationEventRoomProgressDone);
}

void LootboxScrollControl::startTimer() {
    m_propagateData = true;
    m_countdown.cancel();
    CalculateTime();
    if (isActiveInHierarchy())
        m_countdown = repeatEvery(this, clockPeriodMs, clockPeriodMs, [this] { CalculateTime(); });
}

void LootboxScrollControl::OnStopTimer() {
    m_propagateData = false;
    m_countdown.cancel();
}

void LootboxScrollControl::CalculateTime() const {
    const std::int64_t now = Clock::utcMillis();
    for (const Card& card : locationCardList) {
        const Room& room = *card->LocationData()->CurrentRoom;
        if (RoomEventSequenceManager::Instance().IsRoomBeingMonitored(room.getRoomID()))
            continue;
        const RewardClock clock = RewardClock::of(room.getReward(), now, card->IsPlayerLocked());
        card->SetTimerText(clock.text, clock.upcoming);
        card->ShowTimeClock(clock.offersStartNow);
        card->SetToPurple = clock.offersStartNow;
        card->UpdateDisplay();
    }
}

void LootboxScrollControl::UnlockRooms() {
    MoveToHighestUnlockedLocation();
    BreadcrumbsManager::Instance().locationModule.PlayRoomUnlockAnimations();
}

void LootboxScrollControl::MoveToHighestUnlockedLocation() {
    m_placement = placementNow();
    // The player is looking at a card whose bar has just moved, or whose dialog has just closed.
    for (const Card& card : locationCardList) {
        if (std::exchange(card->m_hasProgressAnimationForLocation, false))
            return;
    }
    if (!std::exchange(m_viewModel.m_locationAnimationEnabled, true))
        return;

    scrollToCard(highestUnlockedCard());
}

LootboxScrollControl::Placement LootboxScrollControl::placementNow() const {
    const Card card = highestUnlockedCard();
    return {.roomId = card ? card->LocationData()->CurrentRoom->getRoomID() : 0, .withSeasonCard = !!seasonCard()};
}

LootboxScrollControl::Card LootboxScrollControl::highestUnlockedCard() const {
    const int division = LeagueDataManager::Instance().GetDivisionId();
    const auto highest = std::find_if(locationCardList.rbegin(), locationCardList.rend(), [&](const Card& card) {
        return !card->IsSeasonRoom && card->LocationData()->RoomUnlockDivision <= division;
    });
    return highest == locationCardList.rend() ? nullptr : *highest;
}

Routine LootboxScrollControl::rescrollAfterResize() {
    // The cards have their new places once the layout has run.
    co_await nextFrame();
    if (!isAwayForMatch())
        scrollToCard(highestUnlockedCard());
}

void LootboxScrollControl::scrollToCard(const Card& card) {
    if (card && card->isActiveInHierarchy() && m_seasonStage != SeasonStage::Moving) {
        const float position = scrollPositionOf(*card->LocationData()->CurrentRoom, !!seasonCard());
        m_scroller->glideTo(position, {card->object()});
    }
}

} // namespace quorvel
