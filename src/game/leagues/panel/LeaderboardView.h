// The player's league bracket on the home tab, and the rank change that it shows after a won match.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/model/records/RecordList.h"
#include "game/model/records/vOLeaderboardData.h"

namespace tindral {
class Image;
class OpacityGroup;
class ScrollView;
class Sprite;
class Text;
class VerticalLayout;
} // namespace tindral

namespace quorvel {

class LeaderboardFlyingRenderer;
class LeaderboardRenderer;
class LeaderboardViewModel;
class ScrollToPosition;
class TweenHelper;

/// Every population ends in a placement of the player's row. After the flow home asked for it (animation event 40),
/// whatever becomes of the display, the answer (event 41) comes once; a new population cancels a running one.
class LeaderboardView : public Component {
public:
    LeaderboardView();
    ~LeaderboardView() override;

    Task Show(int delayTime);
    Task Hide(int delayTime);
    void ShowContent();
    void HideContent();
    void InitializeOnFTUE() { Initialize(); }
    bool DidAssignReferences() const { return !m_refPoints.empty(); }
    Task RemovePlaceholdersOnReady();
    void OpenZorvenLeagueDialog();
    /// Shows a still picture of the section in place of the live rows, a second from now.
    Task CaptureLeaderBoardSection();
    void OnClickInfo() {}
    void OnUpdateLocalization();
    /// A developer's look at the list as the service holds it now, without the flow's bookkeeping.
    void TestScroll();

    /// The rows in list order, and where the player's belongs among them.
    const std::vector<Ref<SceneObject>>& rows() const { return m_players; }
    int playerIndex() const { return sIndex; }
    int currentRank() const { return m_currentRank; }
    bool isAnimating() const { return m_animating; }

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void Initialize();
    void GetList();
    /// Cancels what an earlier display still has running, and begins a new one.
    void startPopulation();
    Task PopulateList();
    Task ShowPreviousData();
    void EndPreviousDataPass();
    void stopEarly();
    void CleanRenderers();
    Ref<LeaderboardRenderer> CreateRenderer(const std::shared_ptr<vOLeaderboardData>& entry, int rank);
    void RemovePlaceholders();
    void SetDivisionInfo(const std::shared_ptr<vOLeaderboardData>& entry);
    void refreshCountdown();
    void ApplyCapturedSprite(const Sprite& picture);

    // The placement, in LeaderboardViewPlacement.cpp.
    void AssignPlayerData(int index);
    void StartAnimation();
    Task QuickDisplay();
    void FlyingRendererMoveFinished();
    void RendererMovementOnly();
    Task RendererMovementFinished();
    void scrollAnimated();
    Task OnMoveFinished();
    void OnTweenElementDone(const Ref<SceneObject>& row);
    void OnAllTweensComplete();
    Task finishRowShift();
    Task LastStepDone();
    void cancelDisplay();
    void answerIfOwed();

    void scrollAtOnce(int n);
    void putPlayerRowBack();
    void showRowsFrom(int index);
    void setIgnoresLayout(const Ref<SceneObject>& row, bool ignore) const;
    void setLayoutOn(bool on) const;
    void relayOutRows() const;
    Vec2 refPoint(int slot) const;
    Vec2 rowPosition(int index) const;
    float ComputeDuration(Vec2 pointA, Vec2 pointB, float maxDuration) const;
    int GetGroupIndex(int s) const;
    int PlayerIndexCatcher(int value) const;
    int rowCount() const { return static_cast<int>(m_players.size()); }

    // From the scene.
    Ref<SceneObject> m_parentContainer;
    Ref<SceneObject> m_leaderBoardSection;
    Ref<Image> m_leaderBoardRenderer;
    Ref<ScrollView> m_scrollView;
    Ref<ScrollToPosition> m_scrollTo;
    Template m_sourceRenderer;
    std::vector<Ref<SceneObject>> m_refPointsGo;
    Ref<SceneObject> m_container;
    Ref<OpacityGroup> m_canvasGroup;
    Ref<LeaderboardFlyingRenderer> m_flyingRendererContainer;
    Ref<LeaderboardRenderer> m_playerRenderer;
    Ref<TweenHelper> m_tweens;
    Ref<Image> m_divisionBadge;
    Ref<Text> m_divisionName;
    Ref<Text> m_countdown;
    std::vector<Ref<SceneObject>> m_divisionHeader;
    std::vector<Ref<SceneObject>> m_divisionBackground;
    float m_maximumScrollSpeed = 2.0F;
    float m_minimumScrollSpeed = 0.5F;
    float m_durationScale = 0.09F;
    float m_rendererSyncSpeed = 0.25F;
    float m_flyingPlayerRendererTravelSpeed = 0.89F;

    std::unique_ptr<LeaderboardViewModel> m_viewModel;
    float OFFSET_TIME = 0.6F;
    float duration = 0;
    /// In the view's own space, so that they hold wherever the panel stands.
    std::vector<Vec2> m_refPoints;
    RecordList<vOLeaderboardData> playerDataList;
    RecordList<vOLeaderboardData> playerDataListOld;
    std::vector<Ref<SceneObject>> m_players;
    /// Every row made so far, in their order under the container: a population fills them again, from the first, and
    /// hides those it does not need, so that the way home makes no rows after the first time.
    std::vector<Ref<LeaderboardRenderer>> m_rowPool;
    Ref<SceneObject> m_currentPlayerGo;
    Vec2 m_flyingRendererTargetPos;
    bool m_isFirstPass = true;
    bool m_isInitialized = false;
    int sIndex = -1;
    int pIndex = -1;
    int m_currentRank = -1;
    int m_previousRank = -1;
    float yDifference = 0;
    bool m_atBottom = false;
    bool m_gameOverFlag = false;
    bool m_divisionChanged = false;
    std::shared_ptr<vOLeaderboardData> currentPlayerData;
    std::shared_ptr<vOLeaderboardData> previousPlayerData;
    bool m_forPreviousData = false;
    bool m_attemptToShowTrueData = false;
    bool m_hasPendingDisplay = false;
    /// From the start of a population to its rows' placement.
    bool m_displayRunning = false;
    bool asTest = false;

    /// The flow home is waiting for event 41.
    bool m_owesAnswer = false;
    bool m_animating = false;
    TaskGroup m_display;
    Task m_countdownTicker;
};

} // namespace quorvel
