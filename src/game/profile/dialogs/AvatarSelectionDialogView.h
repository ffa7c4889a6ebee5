// The avatar grid: every avatar but the first, locked below its division, and the player's choice sent at once.
#pragma once

#include "base/Task.h"
#include "engine/scene/Template.h"
#include "game/model/records/vOAvatarData.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class ScrollView;
} // namespace tindral

namespace quorvel {

class AvatarSelectionRenderer;
class ScrollViewHelper;

class AvatarSelectionDialogView : public BaseDialog {
public:
    void Show() override;
    void Hide() override;
    void OnClose() override;

    void OnSelectCard(const vOAvatarData& data) { ExecuteSelection(data, false); }
    void ExecuteSelection(const vOAvatarData& data, bool autoScroll);
    void SendSignal();
    void UpdateAvatarIdInLeaderboard(int avatarId);
    void ScrollSelection(const Ref<SceneObject>& target);
    /// The list's chevrons: a page on, or back, eased.
    void OnClickPageForward() { TurnPage(1); }
    void OnClickPageBack() { TurnPage(-1); }

    std::vector<vOAvatarData> AvatarDataList;
    int CurrentAvatarId = 0;
    int CurrentLevel = 0;

    /// The tiles, in order of creation.
    const std::vector<Ref<AvatarSelectionRenderer>>& renderers() const { return renderer_list; }

protected:
    void bind(Binder& scene) override;

private:
    void BuildList();
    Task buildTiles();
    void EmptyContainer();
    void TurnPage(int direction);

    Ref<ScrollView> m_scroll;
    Ref<ScrollViewHelper> m_pager;
    Ref<SceneObject> m_container;
    Template m_avatar_renderer;
    std::vector<Ref<AvatarSelectionRenderer>> renderer_list;
    Task m_tileBuild;
};

} // namespace quorvel
