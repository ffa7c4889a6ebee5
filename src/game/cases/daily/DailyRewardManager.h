// The client's side of the login streak: keeps the claimable state, opens the calendar, claims, shows the reward and,
// for a new player, leads on into the tutorial match.
#pragma once

#include "base/Random.h"

#include "base/Task.h"
#include "game/model/cues/CueCategory.h"
#include "game/model/records/vOAnimationData.h"
#include "game/model/records/vODailyRewardData.h"
#include "protocol/lounge/PlayerRecords.h"

#include <memory>
#include <vector>

namespace quorvel {

struct DailyRewardClaimRecord;
struct DailyRewardRecord;
struct vOCueCasePayload;

class DailyRewardManager : public Tracked {
public:
    ~DailyRewardManager() { m_tutorialWait.cancel(); }

    /// Subscribes to the lounge's streak messages; they stay subscribed for the run.
    void Initialize();

    void DailyRewards(int a_nCurrentRewardIndex, std::int64_t a_nMillisUntilNextClaim,
                      const std::vector<DailyRewardRecord>& cRewards);
    /// Each claimable state opens the calendar once.
    void OpenIfAnyDailyLoginReward();
    void OnOpenDailyRewardDialog(const std::shared_ptr<vODailyRewardInfoData>& rewardInfoData, Action<> callback);
    void ClaimDailyRewards();
    void ClaimDailyRewardsOK(const DailyRewardClaimRecord& claim);
    void ClaimDailyRewardFailed(int a_nCurrentRewardIndex, std::int64_t a_nMillisUntilNextClaim);
    void OpenClaimedDailyReward(std::int64_t a_nCueID, CueCategory cueCategory, bool a_bGems, bool a_bGold,
                                int a_nAmount);
    static RecordList<vOAnimationData> GetAnimationList(const vOCueCasePayload& PeekData);
    void ReOpenDailyRewardDialog();
    void CallFTUEGame();
    static void ScheduleNotification(std::int64_t milliseconds, int dayIndex);

    /// A developer's made-up streak: seven rewards numbered from 1, the first claimable one's position (-1 for none)
    /// and the shortest wait.
    struct TestDailyRewards {
        RecordList<vODailyRewardData> rewards;
        int index = -1;
        std::int64_t duration = 0;
    };
    static TestDailyRewards GenerateTestDailyRewards(tindral::Random& random);

    const std::shared_ptr<vODailyRewardInfoData>& GetDailyRewardInfo() const { return currentDailyRewardInfoData; }
    /// The calendar was opened straight from the lounge's message, for a new player.
    bool IsOpened() const { return m_isOpened; }

private:
    /// The tutorial's welcome flow runs, and the tutorial is not finished.
    static bool isWelcomeFlow();
    /// A new player's calendar opens in the frame that the day's rewards arrive: it is made ahead from the login on.
    void foreseeWelcomeCalendar(const LoginRecord& login) const;
    /// Once the inventory owns a cue and the practice room is known: `preferredCue` if it is owned, else the equipped.
    void startTutorialWhenReady(std::int64_t preferredCue);
    static bool isReadyForTutorial();
    Task WaitUntilInventoryIsReady(std::int64_t preferredCue);

    bool m_initialized = false;
    bool m_isOpened = false;
    std::shared_ptr<vODailyRewardInfoData> currentDailyRewardInfoData;
    std::int64_t currentMillisTillNextReward = 0;
    int currentRewardIndex = 0;
    Task m_tutorialWait;
};

} // namespace quorvel
