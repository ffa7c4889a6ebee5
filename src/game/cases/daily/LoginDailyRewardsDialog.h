#pragma once

#include "base/Color.h"
#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/DialogRequest.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

class LoginRewardCard;
struct vODailyRewardInfoData;

/// The seven days of the login streak. A claimable reward can only be claimed; otherwise it counts down to the next.
class LoginDailyRewardsDialog : public BaseDialog, public DialogPresenter_i<DailyLoginRewardContent> {
public:
    void present(const DailyLoginRewardContent& content) override { DailyRewardInfo = content.RewardInfoData; }
    void Show() override;
    void OnClickClaim();

    void EnableFooter(bool enabled);
    void EnableClaimBtn(bool enabled);
    void EnableExitBtn(bool enabled);
    void EnableClockworks(bool enabled);
    static Color GetColorPerRarity(int rarity);

    std::shared_ptr<vODailyRewardInfoData> DailyRewardInfo;

protected:
    void bind(Binder& scene) override;

private:
    void PopulateList();
    void SetRenderersToSuspend();
    /// One second off; true once the time is up.
    bool CalculateTime();
    Routine countdown();
    void showClaimable();
    /// False for a day with no reward, or whose cue is unknown: it stays hidden.
    bool drawFace(LoginRewardCard& day, std::size_t index, int& rarity) const;

    std::vector<Ref<LoginRewardCard>> m_rewardCards;
    Ref<Text> m_footer;
    Ref<Text> m_timeDisplayText;
    Ref<SceneObject> m_claimBtn;
    Ref<SceneObject> m_exitBtn;
    Ref<SceneObject> m_clockWorks;

    int state = 0;
    std::int64_t m_receivedTimestampMs = 0;
    Task m_countdown;
};

} // namespace quorvel
