#pragma once

#include "base/Task.h"
#include "engine/scene/Template.h"
#include "game/model/records/RecordList.h"
#include "game/model/records/vODivisionData.h"
#include "game/model/signals/Signals.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class ScrollView;
class Text;
} // namespace tindral

namespace quorvel {

class DynamicAvatarView;
class ScrollViewHelper;
class ZorvenLeagueDivisionRenderer;
class ZorvenLeagueInnerRenderer;

/// The whole league on one page: the best players of the last week, then every division, the player's own with its
/// standings, scrolled to the player, whose division header and row float in view while the page scrolls.
class ZorvenleagueDialogView : public BaseDialog {
public:
    void Show() override;
    void Hide() override;
    bool coversScreens() const override { return true; }

    void UpdateDynamicTimeInfo();
    void OnScrollToPlayer();
    void ScrollToTop100();
    void OnScrollViewScroll();

    /// Has the page's templates compiled on Qt's loader thread, once a session, so that its first opening makes them
    /// without compiling them.
    static void compileAhead();

    /// The block of a division, or of the top list for 0.
    Ref<ZorvenLeagueDivisionRenderer> blockOf(int divisionId) const;

    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onUpdate() override;

private:
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void followNewBoard();
    void takeData();
    void ClearList();
    void PopulateList();
    Ref<ZorvenLeagueDivisionRenderer> createBlock(const std::shared_ptr<vODivisionData>& division);
    void HandleDivisionFloater();
    void HandlePlayerFloater();
    void HandleTop100Button();
    void showPodium();
    Routine scrollToPlayer();
    void makeLooks();
    Routine buildBlocks(std::int64_t highest);

    Ref<SceneObject> m_container;
    Template m_division_renderer;
    Ref<ScrollView> m_scroller;
    Template m_floaterDivisionTemplate;
    Ref<SceneObject> m_floaters;
    Ref<SceneObject> m_floaterDivisionHeader;
    Ref<ZorvenLeagueDivisionRenderer> m_floaterDivisionHeaderScript;
    Ref<SceneObject> m_floaterPlayer;
    Ref<ZorvenLeagueInnerRenderer> m_floaterPlayerScript;
    Template m_floaterPlayerLookTemplate;
    Ref<SceneObject> m_top100Button_enabled, m_top100Button_disabled;
    Ref<DynamicAvatarView> m_avatar1st, m_avatar2nd, m_avatar3rd;
    Ref<Text> m_time_info_dynamic;

    RecordList<vODivisionData> divisionDataList;
    RecordList<vOLeaderboardData> leaderboardDataList;
    RecordList<vOLeaderboardData> topLeaderboardDataList;
    std::shared_ptr<vOLeaderboardData> playerData;
    std::vector<Ref<SceneObject>> renderer_list;
    Ref<ZorvenLeagueDivisionRenderer> divisionRect;
    Ref<ZorvenLeagueDivisionRenderer> globalDivisionRect;
    Ref<ScrollViewHelper> scrollViewHelper;
    Ref<SceneObject> targetDivisionHeader;
    Ref<SceneObject> targetLastPlayerRect;
    Ref<SceneObject> playerRect;
    bool m_isInitialized = false;
    int top100Counter = 0;
    Ref<SceneObject> floaterDivisionHeaderRect;
    Task m_countdown;
    Task m_scroll;
    /// Frames since the page was filled, while its rows are made around the own row first.
    int m_framesShown = 0;
    Task m_build;
    bool m_blocksMade = false;
};

} // namespace quorvel
