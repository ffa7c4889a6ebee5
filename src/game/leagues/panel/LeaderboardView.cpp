/*
 * Fills the home leaderboard and decides which data it may show at the moment. Events of the view
 * model end in Show, which reads the lists through GetList and starts PopulateList; that builds
 * the rows over several frames and hands over to AssignPlayerData. After a match the old list is
 * shown first by ShowPreviousData, and a Show that comes meanwhile is remembered until that pass
 * ends. Rows come from m_rowPool and are filled again, not destroyed. A population that cannot
 * finish leaves through stopEarly, so that a waiting home flow is released, and
 * m_hasPendingDisplay makes onEnable start it again if the panel was hidden.
 */
#include "game/leagues/panel/LeaderboardView.h"

#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/leagues/model/CountdownTimer.h"
#include "game/leagues/panel/LeaderboardFlyingRenderer.h"
#include "game/leagues/panel/LeaderboardRenderer.h"
#include "game/leagues/panel/LeaderboardViewModel.h"
#include "game/leagues/standings/ZorvenleagueDialogView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/BadgeResource.h"
#include "game/model/leagues/ZLDivision.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/capture/ScreenCaptureHelper.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/scroll/ScrollToPosition.h"
#include "game/ui/tweens/TweenHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(LeaderboardView);

namespace {

constexpr int countdownPeriodMs = 1000;
constexpr double captureDelayMs = 1000;

/// Iron to Platinum have a look each; the Masters share one, and so do the Grandmasters.
int divisionGroup(int division) {
    // Without a division the result is -1, which makes activateOnly hide every object. Otherwise 1
    // to 5 give 0 to 4, 6 to 8 give 5, and anything above gives 6.
    if (division <= 0)
        return -1;
    if (division <= 5)
        return division - 1;
    return division <= 8 ? 5 : 6;
}

// An index outside the list hides all of them; empty references are skipped.
void activateOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i)
        setActiveIfPresent(objects[static_cast<std::size_t>(i)], i == index);
}

} // namespace

// Constructor and destructor are defined here, where LeaderboardViewModel is a complete type, as
// the unique_ptr needs in order to delete it.
LeaderboardView::LeaderboardView() = default;
LeaderboardView::~LeaderboardView() = default;

void LeaderboardView::bind(Binder& scene) {
    scene.field("m_parentContainer", m_parentContainer);
    scene.optional("m_leaderBoardSection", m_leaderBoardSection);
    scene.optional("m_leaderBoardRenderer", m_leaderBoardRenderer);
    scene.field("scrollView", m_scrollView);
    scene.field("m_scrollTo", m_scrollTo);
    scene.field("m_sourceRenderer", m_sourceRenderer);
    scene.field("m_refPointsGo", m_refPointsGo);
    scene.field("m_container", m_container);
    scene.field("m_canvasGroup", m_canvasGroup);
    scene.field("m_flyingRendererContainer", m_flyingRendererContainer);
    scene.field("m_playerRenderer", m_playerRenderer);
    scene.field("m_tweens", m_tweens);
    scene.field("m_divisionBadge", m_divisionBadge);
    scene.field("m_divisionName", m_divisionName);
    scene.optional("m_countdown", m_countdown);
    scene.field("m_divisionHeader", m_divisionHeader);
    scene.field("m_divisionBackground", m_divisionBackground);
    scene.field("m_maximumScrollSpeed", m_maximumScrollSpeed);
    scene.field("m_minimumScrollSpeed", m_minimumScrollSpeed);
    scene.field("m_durationScale", m_durationScale);
    scene.field("m_rendererSyncSpeed", m_rendererSyncSpeed);
    scene.field("m_flyingPlayerRendererTravelSpeed", m_flyingPlayerRendererTravelSpeed);
    scene.handler("OpenZorvenLeagueDialog", &LeaderboardView::OpenZorvenLeagueDialog);
    scene.handler("CaptureLeaderBoardSection", &LeaderboardView::CaptureLeaderBoardSection);
    scene.handler("OnClickInfo", &LeaderboardView::OnClickInfo);
    scene.handler("TestScroll", &LeaderboardView::TestScroll);
}

void LeaderboardView::onStart() {
    Initialize();
    // The panel opens the standings.
    ZorvenleagueDialogView::compileAhead();
}

// Sets up the view model once; callers may come in any order, since Show can run before onStart.
// The flag is set first, so a Show raised from within the setup does not begin it again.
void LeaderboardView::Initialize() {
    if (std::exchange(m_isInitialized, true))
        return;
    m_viewModel = std::make_unique<LeaderboardViewModel>();
    m_viewModel->UpdatedLeaderboardList = guarded(this, [this] { Show(500); });
    // From here until StartAnimationForRenderers, Show displays the old list, so that the change
    // made by the match is not seen too early.
    m_viewModel->EventFromGameOverscreen.add(this, [this] { m_gameOverFlag = true; });
    m_viewModel->StartAnimationForRenderers.add(this, [this] {
        // Set before Show, because a population that stops early answers the waiting flow and must
        // already know that it is owed.
        m_owesAnswer = true;
        m_gameOverFlag = false;
        Show(0);
    });
    m_viewModel->DivisionChange.add(this, [this] { m_divisionChanged = true; });
    m_viewModel->DivisionHeaderUpdate.add(this, [this] { SetDivisionInfo(m_viewModel->GetCurrentPlayerData()); });
    m_viewModel->PlayerAvatarUpdate.add(this, [this] { Show(0); });
    m_viewModel->BoardChanged.add(this, [this] { Show(0); });
    Localization::LanguageChanged.addUnique(this, &LeaderboardView::OnUpdateLocalization);
    // Runs after the handlers are attached, so that nothing it raises goes unheard.
    m_viewModel->Initialize();

    m_playerRenderer->IsPlayer = true;
    m_playerRenderer->SetRendererEnabled(true);
    OFFSET_TIME = m_maximumScrollSpeed;
}

Task LeaderboardView::Show(int delayTime) {
    Initialize();
    // Checked before the delay: a match result that comes in during the 500 ms wait does not turn
    // this call into a previous-data pass.
    if (m_gameOverFlag) {
        if (delayTime > 0)
            co_await delay(delayTime);
        if (isAlive())
            ShowPreviousData();
        co_return;
    }
    setActive(true);
    if (delayTime > 0)
        co_await delay(delayTime);
    if (!isAlive())
        co_return;
    // The old list is still on display. EndPreviousDataPass picks this request up, and several
    // requests become one.
    if (m_forPreviousData) {
        m_attemptToShowTrueData = true;
        co_return;
    }
    // Cleared before GetList, which may set it again.
    m_divisionChanged = false;
    OFFSET_TIME = m_maximumScrollSpeed;
    GetList();
    startPopulation();
}

Task LeaderboardView::Hide(int delayTime) {
    if (delayTime > 0)
        co_await delay(delayTime);
    if (!isAlive())
        co_return;
    CleanRenderers();
    setActive(false);
}

void LeaderboardView::ShowContent() {
    m_parentContainer->setActive(true);
    m_canvasGroup->interactable = m_canvasGroup->blocksPointer = true;
    m_canvasGroup->setAlpha(1);
}

// Also stops the group from taking pointer input, as a transparent group would still catch clicks
// meant for what lies behind it.
void LeaderboardView::HideContent() {
    m_parentContainer->setActive(false);
    m_canvasGroup->interactable = m_canvasGroup->blocksPointer = false;
    m_canvasGroup->setAlpha(0);
    LayoutRule::applyAll();
}

void LeaderboardView::onEnable() {
    // The first tick has no delay, so the label is right as soon as the panel shows.
    m_countdownTicker = repeatEvery(this, 0, countdownPeriodMs, [this] { refreshCountdown(); });
    if (std::exchange(m_hasPendingDisplay, false))
        Show(0);
}

void LeaderboardView::onDisable() {
    m_countdownTicker.cancel();
    // A population cut short here has hidden the rows it fills again: it begins anew once the panel shows again.
    if (std::exchange(m_displayRunning, false))
        m_hasPendingDisplay = true;
    cancelDisplay();
    // An unfinished pass over the old data is dropped; the Show that follows in onEnable decides
    // afresh which data is due.
    m_forPreviousData = m_attemptToShowTrueData = false;
    answerIfOwed();
}

void LeaderboardView::onUpdate() {
    // Replays a division change for developers with the test data that GetList makes.
    if (features().m_developerKeys && Input::wasKeyPressed("R")) {
        asTest = true;
        Show(0);
    }
}

void LeaderboardView::refreshCountdown() {
    if (!m_countdown)
        return;
    // Once the time has run out, the label is emptied and shows neither zero nor a negative time.
    const std::int64_t left = CountdownTimer::Instance().GetRemainingTimeMs();
    m_countdown->setPlainText(left > 0 ? fmt::format("{} {}", Localization::translate("LEAGUE_ENDS_IN"),
                                                     QuorvelTools::GetRemainingTimeFormat(TimeSpan(left)))
                                       : std::string());
}

// Reads the lists for the next population and shares them through ApplicationModel. In the normal
// case the list is also kept as playerDataListOld, which is what ShowPreviousData draws after the
// next match.
void LeaderboardView::GetList() {
    ApplicationModel& model = applicationModel();
    model.TopLeaderBoardDataList = m_viewModel->GetTopLeaderboardList();
    model.DivisionDataList = m_viewModel->GetDivisionList();

    if (asTest && m_viewModel->GetCurrentPlayerData()) {
        playerDataListOld = playerDataList;
        // Cloned, so that raising the division does not alter the view model's own entry: with
        // division 3 there, currentPlayerData says 4.
        currentPlayerData = m_viewModel->GetCurrentPlayerData()->Clone();
        ++currentPlayerData->DivisionId;
        previousPlayerData = currentPlayerData->Clone();
        playerDataList = {m_viewModel->GetCurrentPlayerData()};
        m_divisionChanged = true;
    } else {
        playerDataList = m_viewModel->GetLeaderboardList();
        currentPlayerData = m_viewModel->GetCurrentPlayerData();
        previousPlayerData = m_viewModel->GetPreviousPlayerData();
        playerDataListOld = playerDataList;
    }
    model.LeaderboardDataList = playerDataList;
}

void LeaderboardView::startPopulation() {
    // Two populations must not run at once, since both would fill the same pooled rows.
    cancelDisplay();
    m_displayRunning = true;
    m_display.add(PopulateList());
}

// Builds the rows, finds the player's among them, takes that one out of the layout and measures
// the rest for AssignPlayerData. Each wait can outlast the panel's visibility, so activity is
// checked again before going on.
Task LeaderboardView::PopulateList() {
    if (!isActiveInHierarchy()) {
        m_hasPendingDisplay = true;
        stopEarly();
        co_return;
    }
    m_atBottom = false;
    const auto& own = m_viewModel->GetCurrentPlayerData();
    if (!own || playerDataList.empty()) {
        stopEarly();
        co_return;
    }
    // The layout has to be on before rows are made, because relayOutRows does nothing while it is
    // off.
    setLayoutOn(true);
    CleanRenderers();

    if (playerDataList.size() == 1) {
        m_currentPlayerGo = CreateRenderer(playerDataList.front(), 1)->object();
        m_currentPlayerGo->setActive(true);
        // The former rank and index move to m_previousRank and pIndex. Ranks count from 1 and
        // indices from 0: after rank 7 this leaves 7 and 6 as the old values, 1 and 0 as the new
        // ones.
        m_previousRank = std::exchange(m_currentRank, 1);
        pIndex = std::exchange(sIndex, 0);
        if (!DidAssignReferences()) {
            co_await endOfFrame();
            RemovePlaceholders();
        }
        AssignPlayerData(m_currentRank);
        co_return;
    }

    // Some forty rows would take a frame several times over, so they are made a few a frame, from the frame after the
    // one that shows the panel: that frame shows the whole home screen, on the way home from a match too. Six rows that
    // are filled again fit in a frame, but only three new ones, whose items are made and laid out.
    constexpr int frameShare = 12;
    constexpr int refilledShare = 2;
    constexpr int madeShare = 4;
    // Starts full, so that even the first row waits for the next frame. Four refilled rows and one
    // new one also make up a full frame: 4 * 2 + 4 = 12.
    int share = frameShare;
    int found = -1;
    for (int i = 0; i < std::ssize(playerDataList); ++i) {
        // m_players.size() is the index of the row about to be made, and CreateRenderer uses the
        // same comparison to choose between the pool and a new row.
        const int weight = m_players.size() < m_rowPool.size() ? refilledShare : madeShare;
        if (share + weight > frameShare) {
            share = 0;
            co_await nextFrame();
            if (!isActiveInHierarchy()) {
                m_hasPendingDisplay = true;
                stopEarly();
                co_return;
            }
        }
        share += weight;
        const auto& entry = playerDataList[static_cast<std::size_t>(i)];
        const Ref<LeaderboardRenderer> row = CreateRenderer(entry, i + 1);
        if (entry->PlayerId == own->PlayerId) {
            m_currentPlayerGo = row->object();
            m_currentPlayerGo->setActive(true);
            m_previousRank = std::exchange(m_currentRank, i + 1);
            found = i;
        }
    }
    pIndex = std::exchange(sIndex, found);
    // The player is not in the list: the rows stay visible, sIndex is -1, and there is no place to
    // move to.
    if (found < 0) {
        stopEarly();
        co_return;
    }

    co_await nextFrame();
    if (!isActiveInHierarchy()) {
        m_hasPendingDisplay = true;
        stopEarly();
        co_return;
    }
    // Only after the loop, because CreateRenderer takes the next pool index from the size of
    // m_players.
    std::erase(m_players, m_currentPlayerGo);
    const int n = rowCount();
    // True from the fifth place before the end of the count: with n = 39, from index 34 on. Fewer
    // than five rows never count as the bottom.
    m_atBottom = n >= 5 && sIndex >= n - 5;

    // The player's list row leaves the layout and disappears, so that the others close up.
    // applyAll brings their positions up to date before they are measured below.
    setIgnoresLayout(m_currentPlayerGo, true);
    m_currentPlayerGo->component<LeaderboardRenderer>()->SetCanvasValue(0);
    m_currentPlayerGo->setActive(false);
    LayoutRule::applyAll();
    // Keeps the distance of the last pair it visits: with n = 3 and rows at 0, -80 and -160 it is
    // -80. With fewer than three rows the earlier value stays.
    for (int i = 2; i < n; ++i)
        yDifference = rowPosition(i - 1).y - rowPosition(i - 2).y;

    if (!DidAssignReferences()) {
        if (isActiveAndEnabled())
            co_await endOfFrame();
        RemovePlaceholders();
    }
    if (isActiveAndEnabled())
        co_await endOfFrame();
    AssignPlayerData(m_currentRank);
}

Task LeaderboardView::ShowPreviousData() {
    // Set before anything else, so that a Show arriving from now on is put off and does not
    // replace the old rows halfway.
    m_forPreviousData = true;
    setActive(true);
    Initialize();
    OFFSET_TIME = m_maximumScrollSpeed;
    playerDataList = playerDataListOld;
    startPopulation();
    SetDivisionInfo(m_viewModel->GetPreviousPlayerData());
    co_return;
}

void LeaderboardView::EndPreviousDataPass() {
    // Cleared before the call, or Show would only put itself off again.
    m_forPreviousData = false;
    if (std::exchange(m_attemptToShowTrueData, false))
        Show(0);
}

// Nothing is placed: the rows stay as they are, and the flow home, if it waits, goes on.
void LeaderboardView::stopEarly() {
    // Cleared first, because EndPreviousDataPass may start a new population that sets it again.
    m_displayRunning = false;
    EndPreviousDataPass();
    answerIfOwed();
}

void LeaderboardView::CleanRenderers() {
    // The rows are hidden and kept for the next population. No tween may go on moving one that is filled again.
    m_tweens->Cancel();
    // Rows destroyed along with their scene objects leave the pool here, since the loop below and
    // CreateRenderer use each entry unchecked.
    std::erase_if(m_rowPool, [](const Ref<LeaderboardRenderer>& row) { return !row; });
    for (const Ref<LeaderboardRenderer>& row : m_rowPool)
        row->object()->setActive(false);
    m_players.clear();
    m_currentPlayerGo = nullptr;
}

// Returns the next row of the running population, from the pool if one is left and otherwise new.
// Until the player's row is taken out, entry i of m_players belongs to m_rowPool[i]. The rank
// shown is the one passed in and not one from the entry.
Ref<LeaderboardRenderer> LeaderboardView::CreateRenderer(const std::shared_ptr<vOLeaderboardData>& entry, int rank) {
    const std::size_t index = m_players.size();
    Ref<LeaderboardRenderer> row;
    if (index < m_rowPool.size()) {
        // As a row newly made would be: shown, in the layout, with nothing left from its earlier entry.
        row = m_rowPool[index];
        if (index == 0)
            relayOutRows();
        setIgnoresLayout(row->object(), false);
        row->PendingLeaderboardData = nullptr;
        row->object()->setActive(true);
    } else {
        row = m_sourceRenderer.instantiate<LeaderboardRenderer>(m_container);
        row->object()->setName(fmt::format("LeaderboardRenderer:{}", index));
        m_rowPool.push_back(row);
    }
    // Both kinds of row go through the full reset, since a reused one may still be scaled,
    // transparent or marked as the player's.
    row->object()->setScale(1);
    row->IsPlayer = false;
    row->SetLeaderboardData(entry);
    row->SetRendererEnabled(false);
    row->SetPlayerRank(rank);
    row->UpdatePlayerAvatar(*entry);
    row->SetCanvasValue(1);
    m_players.push_back(row->object());
    return row;
}

// The layout places again every row that it holds, even one that a flight left where the layout had put it.
void LeaderboardView::relayOutRows() const {
    if (!m_container->component<VerticalLayout>()->isEnabled())
        return;
    // Switching the layout off and on makes it place its rows anew.
    setLayoutOn(false);
    setLayoutOn(true);
}

Task LeaderboardView::RemovePlaceholdersOnReady() {
    if (!DidAssignReferences()) {
        co_await endOfFrame();
        if (isAlive())
            RemovePlaceholders();
    }
}

// Turns the placeholder slots of the scene into the points in m_refPoints, in this object's local
// space and in slot order, and then destroys them. It takes all slots or none: if one is inactive,
// nothing changes and a later call tries again.
void LeaderboardView::RemovePlaceholders() {
    if (DidAssignReferences())
        return;
    if (std::ranges::any_of(m_refPointsGo, [](const Ref<SceneObject>& slot) { return !slot->isActiveInHierarchy(); }))
        return;
    // The slots' positions must be current, as they are read just once before the slots go.
    LayoutRule::applyAll();
    for (const Ref<SceneObject>& slot : m_refPointsGo) {
        m_refPoints.push_back(object()->worldToLocal(slot->worldPosition()));
        slot->destroy();
    }
    m_refPointsGo.clear();
}

// The entry only has to exist; its contents are not used. The division drawn is DivisionIdOld, so
// the header keeps the old look until the change has been shown.
void LeaderboardView::SetDivisionInfo(const std::shared_ptr<vOLeaderboardData>& entry) {
    const auto& player = applicationModel().PlayerData;
    if (!entry || !player)
        return;
    // Zero means that no division has been displayed so far, so the present one counts as the old
    // one too.
    if (player->DivisionIdOld == 0)
        player->DivisionIdOld = player->DivisionId;
    const int division = player->DivisionIdOld;

    if (const BadgeResource* badge = BadgeResource::Database::GetBadgeFrameById(division))
        m_divisionBadge->setSprite(badge->BadgeImage);
    m_divisionName->setPlainText(QuorvelTools::GetTranslatedDivisionNameById(division));
    const int group = divisionGroup(division);
    activateOnly(m_divisionHeader, group);

    std::string name = QuorvelTools::GetEnumDescription(division);
    // Through unsigned char, because tolower is undefined for negative values other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const int backgrounds = static_cast<int>(m_divisionBackground.size());
    // The Masters' backgrounds are counted from the end of the list: with seven entries,
    // Grandmasters take index 6 and Masters 5. The lower divisions use the same index as the
    // header.
    if (name.starts_with("grandmaster"))
        activateOnly(m_divisionBackground, backgrounds - 1);
    else if (name.starts_with("master"))
        activateOnly(m_divisionBackground, backgrounds - 2);
    else
        activateOnly(m_divisionBackground, group);
}

void LeaderboardView::OnUpdateLocalization() {
    if (m_viewModel)
        SetDivisionInfo(m_viewModel->GetCurrentPlayerData());
}

void LeaderboardView::OpenZorvenLeagueDialog() {
    // A dialog opened now would cut across the running home sequence, so the tap is ignored.
    if (HomeSequenceManager::GetInstance().IsFlowOngoing())
        return;
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->OpenDialog(DialogId::ZorvenleagueDialog, {}, {});
}

Task LeaderboardView::CaptureLeaderBoardSection() {
    co_await delay(captureDelayMs);
    // The panel may be gone after the wait. The capture finishes later still, so its result comes
    // back through a guarded callback.
    if (isAlive())
        startRoutine(ScreenCaptureHelper::CaptureSection(m_leaderBoardSection,
                                                         guarded(this, &LeaderboardView::ApplyCapturedSprite)));
}

void LeaderboardView::ApplyCapturedSprite(const Sprite& picture) {
    // A failed capture leaves the previous picture in place.
    if (!picture || !m_leaderBoardRenderer)
        return;
    m_leaderBoardRenderer->setSprite(picture);
    m_leaderBoardRenderer->object()->setActive(true);
}

// Shows the view model's test list. It goes to startPopulation directly and not through Show, so
// neither the match flag nor a pass over the old data holds it back, and playerDataListOld keeps
// its contents.
void LeaderboardView::TestScroll() {
    Initialize();
    ApplicationModel& model = applicationModel();
    model.TopLeaderBoardDataList = m_viewModel->GetTopLeaderboardList();
    model.DivisionDataList = m_viewModel->GetDivisionList();
    playerDataList = m_viewModel->GetLeaderboardListTest();
    model.LeaderboardDataList = playerDataList;
    startPopulation();
    SetDivisionInfo(m_viewModel->GetCurrentPlayerData());
}

} // namespace quorvel
