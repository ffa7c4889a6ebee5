#include "game/leagues/standings/ZorvenleagueDialogView.h"

#include "base/Scheduler.h"
#include "engine/qt/QtHost.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/leagues/model/CountdownTimer.h"
#include "game/leagues/standings/ZorvenLeagueDivisionRenderer.h"
#include "game/leagues/standings/ZorvenLeagueInnerRenderer.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/model/tools/Saturating.h"
#include "game/ui/avatars/DynamicAvatarView.h"
#include "game/ui/scroll/ScrollViewHelper.h"
#include "game/ui/sound/AudioManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(ZorvenleagueDialogView);

namespace {

constexpr int topList = 0;
constexpr const char* openSound = "SFX_UI_Open";
constexpr std::int64_t closeWithinMs = 1000;
/// A full top list starts the search for the own row lower down, where it is.
constexpr std::size_t fullTopList = 100;
/// The first row under the three large avatars.
constexpr int firstListedPlace = 4;
/// In world units, half a row.
constexpr float centredWithin = 0.5F;
/// The last stretch of the scroll to the own row, eased out.
constexpr int settleFrames = 12;
/// A row's items are a millisecond or two, so a few rows are made a frame: those in view or nearest to it.
constexpr int looksPerFrame = 4;
/// The frames of the opening and of the scroll to the own row, in which the rows around it come first.
constexpr int openingFrames = 40;
/// The share of a frame of the opening for the divisions' blocks: one without rows is 1, the top list's 2, and the
/// player's, with its rows and its floating copy, all of it.
constexpr int blockShare = 3;

} // namespace

void ZorvenleagueDialogView::compileAhead() {
    static bool asked = false;
    if (std::exchange(asked, true))
        return;
    tindral::QtHost& host = tindral::QtHost::get();
    for (const char* name :
         {"ZorvenleagueDialog", "StandingsDivision", "StandingsDivisionRows", "StandingsFloatingDivision",
          "StandingsRow", "StandingsRowLook", "StandingsRowLookRanked", "StandingsRowLookTop", "StandingsWeeklyPrize"})
        host.compileAhead(name);
}

void ZorvenleagueDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_container", m_container);
    scene.field("m_division_renderer", m_division_renderer);
    scene.field("m_scroller", m_scroller);
    scene.field("m_floaterDivisionTemplate", m_floaterDivisionTemplate);
    scene.field("m_floaters", m_floaters);
    scene.field("m_floaterPlayer", m_floaterPlayer);
    scene.field("m_floaterPlayerScript", m_floaterPlayerScript);
    scene.field("m_floaterPlayerLookTemplate", m_floaterPlayerLookTemplate);
    scene.field("m_top100Button_enabled", m_top100Button_enabled);
    scene.field("m_top100Button_disabled", m_top100Button_disabled);
    scene.field("m_avatar1st", m_avatar1st);
    scene.field("m_avatar2nd", m_avatar2nd);
    scene.field("m_avatar3rd", m_avatar3rd);
    scene.field("m_time_info_dynamic", m_time_info_dynamic);
    scene.handler("OnScrollToPlayer", &ZorvenleagueDialogView::OnScrollToPlayer);
    scene.handler("ScrollToTop100", &ZorvenleagueDialogView::ScrollToTop100);
    scene.handler("OnScrollViewScroll", &ZorvenleagueDialogView::OnScrollViewScroll);
}

void ZorvenleagueDialogView::onStart() {
    m_countdown.cancel();
    m_countdown = repeatEvery(this, 0, 1000, [this] { UpdateDynamicTimeInfo(); });
}

void ZorvenleagueDialogView::onUpdate() {
    BaseDialog::onUpdate();
    makeLooks();
}

// The rows are made empty, as places in the page's layout, and their items a few a frame: first those in view, and
// while the page opens those around the own row, where it is scrolled to, then those within half a view's height of it.
void ZorvenleagueDialogView::makeLooks() {
    if (!m_scroller || renderer_list.empty())
        return;
    const Bounds view = m_scroller->viewport()->worldBounds();
    // Half a view's height beyond its edges: at four rows a frame that keeps ahead of the fastest scroll.
    const float reach = view.size().y / 2;
    const bool opening = m_framesShown++ < openingFrames;
    const Bounds own = opening && playerRect ? playerRect->worldBounds() : Bounds{};
    const auto away = [](const Bounds& from, const Bounds& row) {
        return std::max({0.0F, row.min.y - from.max.y, from.min.y - row.max.y});
    };
    std::vector<std::pair<float, Ref<ZorvenLeagueInnerRenderer>>> due;
    for (const auto& block : {divisionRect, globalDivisionRect}) {
        if (!block)
            continue;
        for (const auto& object : block->rows()) {
            if (!object || !object->isActiveInHierarchy())
                continue;
            auto row = object->component<ZorvenLeagueInnerRenderer>();
            if (!row || row->HasLook())
                continue;
            const Bounds bounds = object->worldBounds();
            float distance = away(view, bounds);
            if (opening && playerRect)
                distance = std::min(distance, away(own, bounds));
            if (distance <= reach)
                due.emplace_back(distance, std::move(row));
        }
    }
    // While the blocks are made, one row a frame is enough for the few in view, and none in the first, which makes the
    // top list's block.
    const int budget = m_blocksMade ? looksPerFrame : m_framesShown > 2 ? 1 : 0;
    const auto made = std::min<std::ptrdiff_t>(budget, std::ssize(due));
    std::partial_sort(due.begin(), due.begin() + made, due.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::ptrdiff_t i = 0; i < made; ++i)
        due[static_cast<std::size_t>(i)].second->MakeLook();
}

void ZorvenleagueDialogView::Show() {
    if (!std::exchange(m_isInitialized, true)) {
        scrollViewHelper = m_scroller->object()->component<ScrollViewHelper>();
        applicationModel().BroadCastLocalAction.add(this, &ZorvenleagueDialogView::OnReceiveLocalSignal);
        m_scroller->scrolled.add(this, [this](Vec2) { OnScrollViewScroll(); });
        // The home panel fetches the new board when it hears of it, in any order with this page.
        LeagueDataManager::Instance().BoardChanged.add(
            this, [this] { Scheduler::post(guarded(this, &ZorvenleagueDialogView::followNewBoard)); });
    }
    ClearList();
    BaseDialog::Show();
    AudioManager::Instance().PlaySfx(openSound);
    takeData();
    PopulateList();
}

// A new division or cycle while the page is open: the page shows the new board as it would on opening.
void ZorvenleagueDialogView::followNewBoard() {
    if (!isStillShown())
        return;
    ClearList();
    takeData();
    PopulateList();
}

void ZorvenleagueDialogView::takeData() {
    const ApplicationModel& model = applicationModel();
    divisionDataList.clear();
    for (const auto& division : model.DivisionDataList)
        if (division)
            divisionDataList.push_back(std::make_shared<vODivisionData>(*division));
    topLeaderboardDataList = model.TopLeaderBoardDataList;
    // The own row is renamed "You" on this page alone, so the page works on its own copies of the rows.
    leaderboardDataList.clear();
    for (const auto& row : model.LeaderboardDataList)
        if (row)
            leaderboardDataList.push_back(row->Clone());
    const std::int64_t ownId = UserProfileManager::getUserProfileManager().getUserProfileID();
    const auto own = std::ranges::find(leaderboardDataList, ownId, &vOLeaderboardData::PlayerId);
    playerData = own == leaderboardDataList.end() ? nullptr : *own;

    for (const auto& division : divisionDataList) {
        const auto next =
            std::ranges::find(divisionDataList, addSaturating(division->DivisionId, 1), &vODivisionData::DivisionId);
        if (next != divisionDataList.end())
            division->NextDataBracket = (*next)->Clone();
    }
}

void ZorvenleagueDialogView::PopulateList() {
    if (divisionDataList.empty() || !playerData || leaderboardDataList.empty()) {
        QuorvelLogger::LogError("PopulateList aborted: critical data is null.");
        return;
    }
    if (!m_floaterDivisionTemplate || !m_floaters || !m_floaterPlayerScript) {
        QuorvelLogger::LogError("PopulateList aborted: floater scripts are not assigned.");
        return;
    }
    const auto profile = UserProfileManager::getUserProfileManager().getUserProfile();
    if (!profile) {
        QuorvelLogger::LogError("UserProfileManager or UserProfile is null.");
        return;
    }
    const std::int64_t highest = profile->getAllTimeHighestDivision();
    top100Counter = static_cast<int>(topLeaderboardDataList.size());
    m_top100Button_enabled->setActive(top100Counter > 0);
    m_top100Button_disabled->setActive(top100Counter <= 0);

    showPodium();
    m_framesShown = 0;
    m_blocksMade = false;
    m_build.cancel();
    m_build = startRoutine(buildBlocks(highest));
    OnScrollToPlayer();
}

// A division's block is some milliseconds of items, so the blocks are made two or three a frame from the frame after
// the opening, in the page's order, while the page still shows its top; they are all there before the page scrolls.
Routine ZorvenleagueDialogView::buildBlocks(std::int64_t highest) {
    const int ownDivision = playerData->DivisionId;
    int share = blockShare;
    for (const auto& division : RecordList<vODivisionData>(divisionDataList)) {
        const int id = division->DivisionId;
        const int weight = id == ownDivision ? blockShare : id == topList ? 2 : 1;
        if (share + weight > blockShare) {
            co_await nextFrame();
            share = 0;
        }
        share += weight;
        Ref<ZorvenLeagueDivisionRenderer> block;
        if (id == topList) {
            division->vOLeaderboardDataList = topLeaderboardDataList;
            block = globalDivisionRect = createBlock(division);
        }
        if (id == ownDivision)
            division->vOLeaderboardDataList = leaderboardDataList;
        if (id > topList)
            block = createBlock(division);
        if (!block)
            continue;
        const bool complete = id > topList && (id < ownDivision || id < highest);
        if (id == ownDivision) {
            divisionRect = block;
            if (!m_floaterDivisionHeaderScript) {
                m_floaterDivisionHeaderScript =
                    m_floaterDivisionTemplate.instantiate<ZorvenLeagueDivisionRenderer>(m_floaters);
                m_floaterDivisionHeader = m_floaterDivisionHeaderScript->object();
                m_floaterDivisionHeader->setName("FloatingDivision");
                // Under the floating row.
                m_floaterDivisionHeader->setSiblingIndex(0);
            }
            m_floaterDivisionHeaderScript->m_isFloater = true;
            m_floaterDivisionHeaderScript->SetDivisionData(division);
            m_floaterDivisionHeaderScript->SetAsComplete(complete);
            targetDivisionHeader = block->GetTargetScrollElement();
            targetLastPlayerRect = m_floaterDivisionHeaderScript->GetLastPlayerElement();
            playerRect = m_floaterDivisionHeaderScript->GetUserPlayerElement();
            const auto own = std::ranges::find(leaderboardDataList, playerData);
            m_floaterPlayerScript->index =
                own == leaderboardDataList.end() ? 0 : static_cast<int>(own - leaderboardDataList.begin()) + 1;
            m_floaterPlayerScript->SetInnerRendererData(playerData);
            m_floaterPlayerScript->SetPlayerBackground();
            m_floaterPlayerScript->SetLookTemplates(m_floaterPlayerLookTemplate, {});
            m_floaterPlayerScript->MakeLook();
        } else if (id > topList) {
            block->ClearList();
        }
        if (id > topList)
            block->SetAsComplete(complete);
        block->object()->setActive(true);
    }
    m_blocksMade = true;
}

void ZorvenleagueDialogView::showPodium() {
    const Ref<DynamicAvatarView> podium[] = {m_avatar1st, m_avatar2nd, m_avatar3rd};
    for (std::size_t place = 0; place < std::size(podium) && place < topLeaderboardDataList.size(); ++place) {
        const vOLeaderboardData& entry = *topLeaderboardDataList[place];
        const Ref<DynamicAvatarView>& avatar = podium[place];
        avatar->SetAvatarFrameImage(entry.DivisionId);
        avatar->SetAvatarImageById(entry.AvatarId);
        avatar->SetNameInfo(entry.PlayerName);
        avatar->SetRankInfo(static_cast<int>(place) + 1);
        avatar->SetAmountInfo(entry.GoldAmount);
        avatar->EnableAvatar(true);
    }
}

Ref<ZorvenLeagueDivisionRenderer> ZorvenleagueDialogView::createBlock(const std::shared_ptr<vODivisionData>& division) {
    auto block = m_division_renderer.instantiate<ZorvenLeagueDivisionRenderer>(m_container);
    SceneObject& object = *block->object();
    object.setScale(1);
    object.setName(fmt::format("DivisionRenderer:{}", renderer_list.size()));
    // The podium of the top list stays above every block.
    if (division->DivisionId == topList)
        object.setSiblingIndex(1);
    block->EnableTop100Mode(division->DivisionId == topList);
    renderer_list.push_back(block->object());
    block->SetDivisionData(division);
    return block;
}

Ref<ZorvenLeagueDivisionRenderer> ZorvenleagueDialogView::blockOf(int divisionId) const {
    for (const auto& object : renderer_list)
        if (object)
            if (auto block = object->component<ZorvenLeagueDivisionRenderer>();
                block && block->DivisionData() && block->DivisionData()->DivisionId == divisionId)
                return block;
    return nullptr;
}

void ZorvenleagueDialogView::ClearList() {
    m_build.cancel();
    m_blocksMade = false;
    for (const auto& object : renderer_list)
        if (object)
            object->destroy();
    renderer_list.clear();
    divisionRect = globalDivisionRect = nullptr;
    targetDivisionHeader = targetLastPlayerRect = playerRect = nullptr;
    setActiveIfPresent(m_floaterDivisionHeader, false);
    setActiveIfPresent(m_floaterPlayer, false);
}

void ZorvenleagueDialogView::OnScrollToPlayer() {
    m_scroll.cancel();
    m_scroll = startRoutine(scrollToPlayer());
}

Routine ZorvenleagueDialogView::scrollToPlayer() {
    // The blocks are made in the frames of this first pause, which is counted from the opening.
    co_await delaySeconds(0.1);
    while (!m_blocksMade)
        co_await nextFrame();
    if (!divisionRect)
        co_return;
    while (!playerRect) {
        if (divisionRect)
            playerRect = divisionRect->GetUserPlayerElement();
        if (!playerRect)
            co_await nextFrame();
        if (!divisionRect)
            co_return;
    }
    const float start = topLeaderboardDataList.size() == fullTopList ? 0.2F : 1.0F;
    m_scroller->setVerticalPosition(start);
    playerRect = divisionRect ? divisionRect->GetUserPlayerElement() : nullptr;
    co_await delaySeconds(0.05);
    if (!scrollViewHelper || !playerRect)
        co_return;
    scrollViewHelper->ScrollToElementCentered(playerRect, start);
    // The search moves in coarse steps, which on a long page can stop a step away from the middle, with the row
    // under the floating header; once it rests, the row is brought to the middle.
    for (float last = -1; m_scroller->verticalPosition() != last;) {
        last = m_scroller->verticalPosition();
        co_await nextFrame();
    }
    if (!playerRect || scrollViewHelper->IsElementInMiddle(playerRect, centredWithin))
        co_return;
    const Ref<SceneObject> content = m_scroller->content();
    const Ref<SceneObject> frame = content ? content->parent() : nullptr;
    if (!frame)
        co_return;
    const Vec2 from = content->localPosition();
    const float shift = frame->worldToLocal(m_scroller->viewport()->worldBounds().center()).y -
                        frame->worldToLocal(playerRect->worldBounds().center()).y;
    for (int frameIndex = 1; frameIndex <= settleFrames; ++frameIndex) {
        const float share = static_cast<float>(frameIndex) / settleFrames;
        content->setLocalPosition(from + Vec2{0, shift * share * (2 - share)});
        co_await nextFrame();
        if (!content)
            co_return;
    }
}

void ZorvenleagueDialogView::ScrollToTop100() {
    if (!scrollViewHelper)
        return;
    if (top100Counter < firstListedPlace || !globalDivisionRect)
        scrollViewHelper->ScrollToTop();
    else if (const auto row = globalDivisionRect->GetPlayerElement(firstListedPlace))
        scrollViewHelper->ScrollToElementOnTop(row, 0.011F);
}

void ZorvenleagueDialogView::OnScrollViewScroll() {
    HandleDivisionFloater();
    HandlePlayerFloater();
    HandleTop100Button();
}

void ZorvenleagueDialogView::HandleDivisionFloater() {
    if (!divisionRect || !scrollViewHelper || !m_floaterDivisionHeaderScript) {
        QuorvelLogger::LogWarning("HandleDivisionFloater skipped due to uninitialized references.");
        return;
    }
    if (!targetLastPlayerRect)
        targetLastPlayerRect = divisionRect->GetLastPlayerElement();
    if (!targetDivisionHeader || !targetLastPlayerRect) {
        QuorvelLogger::LogWarning("Header or last player rect not set.");
        return;
    }
    const bool shown = scrollViewHelper->IsElementOutOfViewport(targetDivisionHeader) &&
                       !scrollViewHelper->IsElementOutOfViewport(divisionRect->object()) &&
                       !scrollViewHelper->IsElementAboveOfViewport(targetLastPlayerRect);
    if (shown && !m_floaterDivisionHeader->isActiveSelf())
        m_floaterDivisionHeaderScript->RefreshData();
    m_floaterDivisionHeader->setActive(shown);
}

void ZorvenleagueDialogView::HandlePlayerFloater() {
    if (!playerRect && divisionRect)
        playerRect = divisionRect->GetUserPlayerElement();
    if (!floaterDivisionHeaderRect)
        floaterDivisionHeaderRect = m_floaterDivisionHeader;
    if (!playerRect || !floaterDivisionHeaderRect || !scrollViewHelper)
        return;
    const bool headerShown = floaterDivisionHeaderRect->isActiveSelf();
    const float ceiling =
        headerShown ? floaterDivisionHeaderRect->worldBounds().min.y : m_scroller->viewport()->worldBounds().max.y;
    if (playerRect->worldBounds().max.y > ceiling) {
        m_floaterPlayerScript->SetPlayerTextColor(true);
        m_floaterPlayer->setActive(true);
        ScrollViewHelper::SnapToTop(m_floaterPlayer);
    } else if (scrollViewHelper->IsElementBelowViewport(playerRect)) {
        m_floaterPlayerScript->SetPlayerTextColor(true);
        m_floaterPlayer->setActive(true);
        ScrollViewHelper::SnapToButtom(m_floaterPlayer);
    } else {
        m_floaterPlayerScript->SetPlayerTextColor(false);
        m_floaterPlayer->setActive(false);
    }
}

void ZorvenleagueDialogView::HandleTop100Button() {
    if (top100Counter >= firstListedPlace && globalDivisionRect &&
        std::ssize(globalDivisionRect->rows()) >= firstListedPlace) {
        const auto row = globalDivisionRect->GetPlayerElement(firstListedPlace);
        const float viewTop = m_scroller->viewport()->worldBounds().max.y;
        const bool atTop = row && std::abs(row->worldBounds().max.y - viewTop) <= 1;
        m_top100Button_disabled->setActive(atTop);
        m_top100Button_enabled->setActive(!atTop);
    } else if (top100Counter > 0) {
        const bool atTop = m_scroller->verticalPosition() == 1;
        m_top100Button_disabled->setActive(atTop);
        m_top100Button_enabled->setActive(!atTop);
    }
}

void ZorvenleagueDialogView::UpdateDynamicTimeInfo() {
    const std::int64_t left = CountdownTimer::Instance().GetRemainingTimeMs();
    if (left <= closeWithinMs)
        OnClose();
    if (m_time_info_dynamic)
        m_time_info_dynamic->setPlainText(QuorvelTools::GetRemainingTimeFormat(TimeSpan(left)));
}

void ZorvenleagueDialogView::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType == LocalEvents::ConnectionClosed)
        OnClose();
}

void ZorvenleagueDialogView::Hide() {
    ClearList();
    BaseDialog::Hide();
}

void ZorvenleagueDialogView::OpenNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been Opened: {0}", static_cast<int>(m_dialog_id));
}

void ZorvenleagueDialogView::CloseNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been closed");
}

} // namespace quorvel
