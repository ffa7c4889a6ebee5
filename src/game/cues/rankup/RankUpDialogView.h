#pragma once

#include "game/model/records/vOCueCardData.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Animator;
class Camera;
} // namespace tindral

namespace quorvel {

class CanvasRankupAnimationView;
class CueContentView;
class HomeCueCardView;
class LargeStarView;
class PropertiesDetailsView;
class RankUpMaskView;
class TargetCardView;

/// The first rank-up dialog: the sacrificed card burns on a canvas of its own, a large star rises from the ashes and
/// swings up and over onto the rising cue's next rank star, and the card takes its new level while its
/// statistics grow. Each animated part reports through its own relay. It can be closed at any time.
///
/// The star's positions are world units: the arc's centre lies one unit below the midpoint of its ends.
class RankUpDialogView : public BaseDialog {
public:
    static constexpr double burnPauseMillis = 500;
    /// The share of the flight after which the star snaps onto its place.
    static constexpr float snapFraction = 0.9F;
    static constexpr float targetStarScale = 34;

    void SetCueDataSourceToBurn(const std::shared_ptr<vOCueCardData>& data) { m_cueDataToBurn = data; }
    /// The target's data from before the rank-up.
    void SetCueDataToUpgrade(const std::shared_ptr<vOCueCardData>& data) { m_cueDataToUpgrade = data; }
    const std::shared_ptr<vOCueCardData>& CueDataToUpgrade() const { return m_cueDataToUpgrade; }
    int PreviousLevel = 0;
    int NewLevel = 0;

    void Show() override;
    void OnClose() override;
    bool coversScreens() const override { return true; }
    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    bool IsStarMoving() const { return m_starMoving; }
    /// The gold star of the target card that the large star flies onto; empty before the flight.
    Ref<SceneObject> TargetStar() const { return m_targetStar; }
    Ref<SceneObject> LargeStar() const;
    Ref<TargetCardView> TargetCard() const { return m_targetCardView; }

    float speed = 1;
    float duration = 1.5F;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void firstShow();
    void subscribe();
    void unsubscribe();

    void OnIntroCardToBurnFinished();
    void OnDidFinishMaskIntro();
    void OnLargeStarFlag();
    void OnDoneBurning();
    Task ShowCardToUpgradeAfterBurn();
    void StartToMoveStar();
    void moveStar();
    void OnIntroCardToUpgradeFinished();
    void OnDidFinishedAnimation();
    void OnCycleComplete();
    void showTargetCard();
    void refreshCardToUpgrade();

    Ref<Camera> m_renderCamera;
    Ref<LargeStarView> m_largeStar;
    Ref<RankUpMaskView> m_maskView;
    Ref<Animator> m_maskAnimator;
    Ref<CueContentView> m_contentView;
    Ref<Animator> m_contentAnimator;
    Ref<TargetCardView> m_targetCardView;
    Ref<Animator> m_targetAnimator;
    Ref<SceneObject> m_targetRenderTexture;
    Ref<SceneObject> m_slowParticles;
    Ref<SceneObject> m_steadyParticles;
    Ref<SceneObject> m_fastParticles;
    Ref<SceneObject> m_shimmer;
    Ref<SceneObject> m_tail;
    Ref<PropertiesDetailsView> m_properties;

    Ref<CanvasRankupAnimationView> m_canvasView;
    Ref<HomeCueCardView> m_cardToBurn;
    std::shared_ptr<vOCueCardData> m_cueDataToBurn;
    std::shared_ptr<vOCueCardData> m_cueDataToUpgrade;
    bool m_wasShown = false;
    bool m_didBurn = false;
    Task m_afterBurn;

    // The star's flight.
    Ref<SceneObject> m_targetStar;
    Vec2 m_startPosition{};
    Vec2 m_targetPosition{};
    Vec2 m_startScale{1, 1};
    Vec2 m_targetScale{targetStarScale, targetStarScale};
    Vec2 m_centre{};
    Vec2 m_startVector{};
    Vec2 m_endVector{};
    double m_startTime = 0;
    bool m_starMoving = false;
    int lastRankedStar = 0;
    int targetRankStar = 0;
    int totalDisplayedStar = 0;
    /// The target card is drawn again from its data late in the frame.
    bool m_refreshCardToUpgrade = false;
    /// The flight follows its destination each frame.
    bool canAlign = false;
};

} // namespace quorvel
