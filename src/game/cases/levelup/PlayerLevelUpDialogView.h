#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "engine/scene/Template.h"
#include "game/model/records/RecordList.h"
#include "game/model/records/vOAnimationData.h"
#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/DialogRequest.h"

namespace tindral {
class Animator;
class Text;
} // namespace tindral

namespace quorvel {

class CueLevelUpRewardElementView;

/// Raised by the level-up dialog's clips when its intro has come to rest.
class PlayerLevelUpDialogViewContainer : public Component {
public:
    void OnEndIdle() { EndIdle(); }
    Event<> EndIdle;

protected:
    void bind(Binder& scene) override;
};

/// Raised by the clips of the level-up's effects when their first part has played.
class LevelUpEffectsContainerScript : public Component {
public:
    void FinishedAnimationLevelUp1() { LevelUpAnimation1Finished(); }
    Event<> LevelUpAnimation1Finished;

protected:
    void bind(Binder& scene) override;
};

/// The player's new level and its gold and gem reward; its close goes on to the next case or level-up.
class PlayerLevelUpDialogView : public BaseDialog, public DialogPresenter_i<PlayerLevelUpContent> {
public:
    void present(const PlayerLevelUpContent& content) override;
    void Initialize();
    void Show() override;
    void OnEndIdle();
    void OnClose() override;
    using BaseDialog::OnClose;
    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    int LevelForLevelUp = -1;
    RecordList<vOAnimationData> m_rewardsList;

protected:
    void bind(Binder& scene) override;
    void onStart() override { Initialize(); }
    void onDestroy() override;

private:
    /// The reward slots, one a frame from a frame after the opening's, all by the intro's end.
    Task makeRewardsLater();
    bool makeNextReward(bool finish);

    Ref<SceneObject> m_rewardsHolder;
    Ref<SceneObject> m_rewardsMaking;
    std::unique_ptr<TemplateInSteps> m_makingReward;
    Template m_rewardReference;
    Task m_making;
    std::vector<Ref<CueLevelUpRewardElementView>> m_rewardsListContainer;
    Ref<Animator> m_animator;
    Ref<Text> m_levelInfo;
    bool m_isInitialized = false;
};

} // namespace quorvel
