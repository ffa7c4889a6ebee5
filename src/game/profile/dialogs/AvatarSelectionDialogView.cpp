/*
 * Builds the avatar list afresh at each showing and applies the player's choice as soon as a tile
 * is pressed. Show fills AvatarDataList in unlock order, and a coroutine then turns the entries
 * into tiles over several frames. A pressed tile raises DidSelect, which leads to
 * ExecuteSelection: it highlights that tile, stores the id, and tells the rest of the game by
 * broadcasts. The running build and the tile list belong together, so hiding, closing and
 * rebuilding clear both through EmptyContainer.
 */
#include "game/profile/dialogs/AvatarSelectionDialogView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/content/AvatarResource.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOLeaderboardData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/profile/AvatarLibrary.h"
#include "game/profile/AvatarManager.h"
#include "game/profile/dialogs/AvatarSelectionRenderer.h"
#include "game/ui/scroll/ScrollViewHelper.h"

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(AvatarSelectionDialogView);

namespace {

constexpr float tileScale = 0.85F;
// A page keeps a column of the last one in view, so that the player sees where the list went on.
constexpr float pageShare = 0.7F;

} // namespace

void AvatarSelectionDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_scroll", m_scroll);
    scene.field("m_container", m_container);
    scene.field("m_avatar_renderer", m_avatar_renderer);
    scene.handler("OnClickPageForward", &AvatarSelectionDialogView::OnClickPageForward);
    scene.handler("OnClickPageBack", &AvatarSelectionDialogView::OnClickPageBack);
}

void AvatarSelectionDialogView::Show() {
    BaseDialog::Show();
    BuildList();
}

// Clears the old tiles and their build first, so that a second showing does not add to the first
// one's list.
void AvatarSelectionDialogView::BuildList() {
    EmptyContainer();
    CurrentAvatarId = AvatarManager::Instance().GetAvatarId();
    const auto profile = UserProfileManager::getUserProfileManager().getUserProfile();
    CurrentLevel = profile ? profile->getLevel() : 0;
    // An id of 0 is taken as avatar 1, so that the comparison in buildTiles has an id to look for.
    if (CurrentAvatarId == 0)
        CurrentAvatarId = 1;

    std::vector<AvatarResource> sorted = AvatarResource::Database::GetAvatars();
    // The order matters beyond looks: buildTiles skips index 0, which must therefore be an entry
    // with the lowest UnlockDivision. The stable sort keeps avatars of the same division in
    // database order, so the skipped one stays the same from one showing to the next.
    std::ranges::stable_sort(sorted, {}, &AvatarResource::UnlockDivision);
    AvatarDataList.clear();
    for (const AvatarResource& avatar : sorted)
        AvatarDataList.push_back({avatar.AvatarId, avatar.UnlockDivision, avatar.UnlockDivisionName});

    // The task is kept in a member so that EmptyContainer can cancel it between two frames.
    m_tileBuild = buildTiles();
}

// A tile is a millisecond or more of Qt's items, so the tiles are made a few a frame from the frame after the opening,
// and wait hidden until the last is made, so that the list shows whole, during the dialog's own easing in.
Task AvatarSelectionDialogView::buildTiles() {
    constexpr std::size_t tilesPerFrame = 4;
    // Read once, so that one build locks its tiles against one division even though it spans
    // several frames.
    const int division = LeagueDataManager::Instance().GetDivisionId();
    // The avatar that unlocks first is the one that players start with, and is not offered.
    for (std::size_t index = 1; index < AvatarDataList.size(); ++index) {
        // Waits before indices 1, 5, 9 and so on. With 10 entries, tiles 1 to 4, 5 to 8 and then 9
        // are made in three separate frames.
        if (index % tilesPerFrame == 1) {
            co_await nextFrame();
            // The dialog may have ended during the wait, so this is asked before the next batch is
            // made.
            if (!isAlive())
                co_return;
        }
        const vOAvatarData& data = AvatarDataList[index];
        const auto tile = m_avatar_renderer.instantiate<AvatarSelectionRenderer>(m_container);
        tile->object()->setScale(tileScale);
        tile->object()->setName(fmt::format("AvatarRenderer:{}", renderer_list.size()));
        tile->SetAvatarData(data);
        tile->DidSelect.add(this, &AvatarSelectionDialogView::OnSelectCard);
        renderer_list.push_back(tile);
        // The lock must be set before the selection. A tile starts unlocked and ignores SetSelect
        // once locked, so the reverse order would leave a locked tile marked as selected. For
        // example, a player in division 3 finds an avatar with UnlockDivision 4 locked, and one
        // with 3 open.
        tile->SetLock(division < data.UnlockDivision);
        if (data.AvatarId == CurrentAvatarId) {
            QuorvelLogger::Log("Select Current Player Avatar");
            tile->SetCurrentSelection();
        }
        QuorvelLogger::Log("AvatarId[{}]: {}", index, data.AvatarId);
        tile->object()->setActive(false);
    }
    // Reached only when the loop has run to its end; a cancelled build shows nothing.
    for (const auto& tile : renderer_list)
        tile->object()->setActive(true);
}

// Visits the whole list without stopping at the match, because the tile chosen before must lose
// its highlight too. An id that no tile carries clears the highlights and stores nothing.
void AvatarSelectionDialogView::ExecuteSelection(const vOAvatarData& data, bool /*autoScroll*/) {
    for (std::size_t index = 0; index < renderer_list.size(); ++index) {
        const auto& tile = renderer_list[index];
        QuorvelLogger::Log("OnSelectCard: avatarDataId:{}, renderer_list[{}]:{}", data.AvatarId, index,
                           tile->AvatarData().AvatarId);
        if (tile->AvatarData().AvatarId != data.AvatarId) {
            QuorvelLogger::Log("OnSelectCard: false");
            tile->SetSelect(false);
            continue;
        }
        QuorvelLogger::Log("OnSelectCard: true");
        AvatarLibrary::getAvatarLibrary().setAvatar(data.AvatarId);
        tile->SetSelect(true);
        QuorvelLogger::Log("AvatarSelectionDialogView: model is null:{}", false);
        // The manager is given the id as well as the library, since BuildList reads the current
        // avatar back from the manager. Both are set before the broadcasts below, so that
        // listeners are called after the change.
        AvatarManager::Instance().SetAvatarID(data.AvatarId);
        SendSignal();
        UpdateAvatarIdInLeaderboard(data.AvatarId);
    }
}

void AvatarSelectionDialogView::SendSignal() {
    broadcast(LocalEvents::UpdatePlayerData);
}

// Changes the player's own league row in place, then announces it. An empty leaderboard, a missing
// profile or a profile id of 0 ends the call with a logged error and no broadcast.
void AvatarSelectionDialogView::UpdateAvatarIdInLeaderboard(int avatarId) {
    ApplicationModel& model = applicationModel();
    const auto profile = UserProfileManager::getUserProfileManager().getUserProfile();
    QuorvelLogger::Log("Model is null:{}", false);
    QuorvelLogger::Log("Player is null:{}", profile == nullptr);
    QuorvelLogger::Log("TopLeaderboard list is null:{}", model.TopLeaderBoardDataList.empty());
    if (model.TopLeaderBoardDataList.empty())
        return QuorvelLogger::LogError("TopLeaderBoardDataList is null.");
    if (!profile)
        return QuorvelLogger::LogError("UserProfile is null.");
    if (profile->getUserProfileID() == 0)
        return QuorvelLogger::LogError("UserProfileID is null.");
    // Without an own row there is nothing to change, but the broadcast still goes out.
    if (const auto& row = LeagueDataManager::Instance().GetPlayerData())
        row->AvatarId = avatarId;
    broadcast(LocalEvents::DivisionAvatarUpdate);
}

void AvatarSelectionDialogView::ScrollSelection(const Ref<SceneObject>& target) {
    const Vec2 range = m_scroll->range();
    // A range of 0 or less means that there is nothing to scroll, and would make the division
    // below meaningless.
    if (!target || range.x <= 0)
        return;
    // Measured from the first child, so the first tile maps to 0. With the first at 50, the target
    // at 350 and a range of 600, the position is 300 / 600 = 0.5. Tiles further along than the
    // range are clamped to 1.
    const float x = target->localPosition().x - m_container->children().front()->localPosition().x;
    m_scroll->setHorizontalPosition(std::clamp(x / range.x, 0.0F, 1.0F));
}

void AvatarSelectionDialogView::TurnPage(int direction) {
    // Looked up at the first page turn and kept; without the helper the chevrons do nothing.
    if (!m_pager)
        m_pager = m_scroll->object()->component<ScrollViewHelper>();
    const Vec2 range = m_scroll->range();
    if (!m_pager || range.x <= 0)
        return;
    // Turns a share of the visible width into scroll units from 0 to 1. A viewport of 1000 and a
    // range of 2000 give 1000 * 0.7 / 2000 = 0.35; a step forward from 0.8 would reach 1.15 and is
    // clamped to 1.
    const float page = m_scroll->viewport()->width() * pageShare / range.x;
    const float target = std::clamp(m_scroll->horizontalPosition() + static_cast<float>(direction) * page, 0.0F, 1.0F);
    m_pager->ScrollToTarget(m_container, true, target);
}

void AvatarSelectionDialogView::EmptyContainer() {
    // Cancelled before the list is emptied, or the build could resume and add tiles to the cleared
    // dialog.
    m_tileBuild.cancel();
    // The member is already empty while the old tiles are destroyed, so code run by their removal
    // does not find them in it.
    for (const auto& tile : std::exchange(renderer_list, {})) {
        tile->DidSelect.removeAll(this);
        tile->object()->destroy();
    }
}

// Hide and OnClose both empty the container; whichever comes second finds no tiles left.
void AvatarSelectionDialogView::Hide() {
    EmptyContainer();
    BaseDialog::Hide();
}

void AvatarSelectionDialogView::OnClose() {
    EmptyContainer();
    BaseDialog::OnClose();
}

} // namespace quorvel
