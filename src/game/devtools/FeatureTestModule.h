// The developer's test panel: buttons that fire one feature each, and the developer log that other code writes to.
#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class InputField;
class Text;
} // namespace tindral

namespace quorvel {

class FeatureTestModule : public Component {
public:
    /// The first panel of the run, if it still exists.
    static Ref<FeatureTestModule> Instance();
    /// To the engine log and the developer log, which the panel shows. Works without a panel.
    static void AddLog(std::string_view message);
    /// Everything written since the start of the run.
    static const std::string& logs();

    void OnClickShow();
    void ToggleLog();
    void OnClickOneTimeOffer() { OTOLaunch(); }
    void OTOLaunch();
    void OTOBreakCeiling();
    void OTOBreakFloor();
    void TestOTOPopup();
    void OTOPromotion();
    void OnClickInterstitial();
    void TestDoneInterstitial();
    void DelayedOpenInterstitial();
    void GetStartUp();
    void DoneInput();
    void OpenCueCase();
    void ForceOpenCueCase();
    void PlayRandomSFX() { playRandomSound(false); }
    void PlayRandomLoopSFX() { playRandomSound(true); }
    void PlayBGM();
    void PromotionTest();
    void PromotionInMaster();
    void DemotionStagnant();
    void PromotionIndex0();
    void PromotionIndex1();
    void PromotionIndex2And3();
    void DemotionDivisionId();
    void OnClickPlayerLevelUp();
    void TestDailyLoginReward();
    void TestDailyRewardClaim();
    void TestScheduleNotification();

    bool isOn = false;
    bool canTestFeature = false;
    int cuecaseId = 0;
    bool m_logOn = false;

    /// The sound names that the two sound tests draw from.
    static const std::vector<std::string_view>& soundNames();
    /// The body of the test notification for day `n` + 1.
    static std::string_view notificationBody(int n);

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onStart() override;

private:
    void showLog() const;
    void playRandomSound(bool loop);
    Task delayedInterstitial();

    Ref<SceneObject> content;
    Ref<InputField> myInputField;
    Ref<SceneObject> logSection;
    Ref<Text> logField;
};

} // namespace quorvel
