#pragma once

#include "base/Action.h"
#include "base/Event.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "game/model/cues/CueCase.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/cues/CueCategory.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/RecordList.h"
#include "game/model/records/vOCueCasePayload.h"
#include "game/model/records/vODivisionData.h"
#include "game/model/signals/Signals.h"
#include "game/ui/DialogId.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

/// An opening dialog that waits while openings are paused.
struct LootboxQueueItem {
    RecordList<vOAnimationData> AnimationList;
    Sprite LootboxCoverSprite;
    quorvel::CueCategory CueCategory{};
    int CueCaseCover = 0;
    Action<> ClaimCallback;
    std::shared_ptr<vODivisionData> DivisionData;
    bool IsFree = false;
};

/// The one place where cue cases become openings: one request at a time, each freed by the claim of its dialog. It
/// also shows the player's level-up rewards and answers peeks into a case's contents.
class CueRewardMonitor : public Component, public CueCaseCallback_i, public UserProfileCallback_i {
public:
    enum class Intent { None = 0, OpenLootBox = 1, PlayerLevelUp = 2 };
    enum class StateOfLootCase {
        GotFromUnclaimedLootCase = 0,
        GotFromPlayerLevelUp = 1,
        GotFreeLootcaseFromOtherSources = 2,
        GotFreeLootcaseFromTheShop = 3,
    };

    /// One queued opening.
    struct PendingRequest {
        Intent MyIntent = Intent::OpenLootBox;
        /// The contents, when they are already known.
        vOCueCasePayload Payload;
        int Level = 0;
        std::int64_t CuecaseId = 0;
        quorvel::CueCase CueCase;
        CueRewardMonitor::StateOfLootCase StateOfLootCase = CueRewardMonitor::StateOfLootCase::GotFromUnclaimedLootCase;
        /// The contents are in `Payload`, and no request goes to the lounge.
        bool IsOpened = false;
    };

    using PeekCallback = Action<const vOCueCasePayload&>;

    static Ref<CueRewardMonitor> GetInstance() { return sceneInstance<CueRewardMonitor>(); }

    /// Requests wait behind these (and while the result of a match shows, the case animation too).
    static inline bool OnGameOverOverlay = false;
    /// The post-match sequence has handed out the tutorial's case.
    static inline bool HasFTUEReward = false;

    /// A cue level-up animation runs; player level-ups wait for its end.
    bool HasLevelUpAnimation = false;
    std::string CurrentScreen = "None";
    /// When the tutorial's case has been claimed.
    Event<> FTUEClaimed;

    // Requests. A missing shop callback leaves the earlier one in place; it runs when that case's dialog is handed
    // over.
    void ClaimFreeLootCaseFromShop(std::int64_t cuecaseId, Action<> shopCallback = {});
    void ClaimFreeLootCaseFromExternalSources();

    void GoingToGame() { m_pauseLootOpening = true; }
    void PauseAllLootOpening() { m_pauseLootOpening = true; }
    void EnableLootOpening() { m_pauseLootOpening = false; }
    /// The next claim broadcasts that the room's case was claimed.
    /// The next claim answers the room's completion; a case that never comes does not hold the answer for good.
    void EarmarkProgressionCompletion();
    /// The next claim broadcasts that the league's reward was claimed.
    void EarmarkZorvenLeagueRewardClaim() { m_zorvenleagueClaim = true; }

    // Results.
    void PreProcessOpenCueCase(const vOCueCasePayload& payload, Intent myIntent, bool rewardInclusiveOfResource);
    void ProcessOpenCase(const vOCueCasePayload& PeekData, Intent myIntent, bool rewardInclusiveOfResource);
    /// The reward cards, gold first, then gems, then cards by rarity; equal ones keep their order.
    RecordList<vOAnimationData> GetAnimationList(const vOCueCasePayload& PeekData) const;
    static vOCueCasePayload payloadOf(const quorvel::CueCase& opened);
    void ExtractGoldAndGems(const RecordList<vOAnimationData>& cards);
    static Sprite GetLootboxCoverSprite(int rarity, int lootboxCoverId);
    void ProcessNextLootbox();
    /// The close action of the opening dialogs.
    void ClaimLootbox();
    void Claim();
    void OpenCueCaseForFTUE();

    // Developer test cases.
    void TestFreeCase();
    void TestCommonCase();
    void TestUnCommonCase();
    void TestRareCase();
    void TestEpicCase();
    void TestLegendaryCase();

    // Level-ups.
    void OnPlayerLevelUp(int a_nLevel, int a_nGold, int a_nGems);
    void TestPlayerLevelUp(int a_nLevel, int a_nGold, int a_nGems) { OnPlayerLevelUp(a_nLevel, a_nGold, a_nGems); }
    void CheckLevelUpPendingObject();
    /// Whether a player level-up waits for a cue's animation to end.
    bool HoldsLevelUp() const { return !m_levelUpHolderList.empty(); }

    /// One waiting callback: a newer peek replaces an older one, which is never called.
    void StartPeek(std::int64_t cueCaseId, PeekCallback peekCallback, std::int64_t roomId = 0);

    // CueCaseCallback_i
    void openCueCaseOK(const quorvel::CueCase& opened, const std::string& freeCueCaseNote) override;
    void openCueCaseFailed() override;
    void claimFreeCueCaseFailed(std::int64_t timeTillNextFreeCueCase) override;
    void addedCueCaseToInventory() override;
    void peekCueCaseContentOK(const quorvel::CueCase& content) override;
    void peekCueCaseContentFailed(std::int64_t cueCaseID) override;
    // UserProfileCallback_i
    void userProfile(const UserProfilePtr& /*profile*/) override {}

    /// The tutorial's case is open now, or has been claimed in this run.
    bool isTutorialCaseOpen() const;
    bool hasClaimedTutorialCase() const { return m_tutorialCaseClaimed; }
    /// The dialog in which a case opens, by whether the league is on.
    static DialogId openingDialog();

    // For tests and the developer panel.
    bool isBusy() const { return m_isProcessingLootCase || m_hasOpenModal; }
    bool hasRequestInWork() const { return m_currentPendingObject.has_value(); }
    std::size_t pendingCount() const { return m_pendingRequestList.size(); }
    std::size_t heldDialogCount() const { return lootboxQueue.size(); }
    bool isPaused() const { return m_pauseLootOpening; }
    /// The per-frame step, which tests may run by themselves.
    void step();

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onUpdate() override { step(); }
    void onDestroy() override;

private:
    void Initialize();
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void StackUnclaimedLootCase();
    void RequestToOpenLootCase();
    void runDeveloperKeys();
    void TestCase(int cover, int rarity, StateOfLootCase state);
    void EnqueueLootbox(LootboxQueueItem item);
    void ShowPeek(const vOCueCasePayload& payload, std::int64_t peekId);
    /// An answer that came while the result of a match showed waits in the list with its contents.
    bool parkWhileOverlay(const vOCueCasePayload& payload);
    void makeCard(vOAnimationData& card, const vOCueCasePayload& payload, std::size_t slot) const;
    /// A refused open or claim, or a lost connection with a request unanswered, ends that request as claimed.
    void abandonRequest(std::string_view why);
    /// A request sent to the lounge is given up as refused when no answer has come in time.
    void awaitAnswer();
    void SavePlayerLevelUp(int a_nLevel);
    void LevelUpExit();
    Routine OnOpenPlayerLevelUpDialog(RecordList<vOAnimationData> cards, int level, Action<> close, float delayTime);
    Routine releaseHeldLevelUp();
    Routine awaitRoomCase();
    /// Nothing in work, shown, held or on its way from the lounge.
    bool isIdle() const;
    bool tutorialFinished() const;

    bool _allowUpdateLog = false;
    std::deque<LootboxQueueItem> lootboxQueue;
    int m_count = 0;
    int m_countMax = 250;
    Action<> m_shopCallback;
    bool m_didAddListener = false;
    bool m_hasOpenModal = false;
    std::vector<PendingRequest> m_pendingRequestList;
    std::optional<PendingRequest> m_currentPendingObject;
    bool m_isProcessingLootCase = false;
    Task m_answerWait;
    bool m_roomProgressComplete = false;
    Task m_roomCaseWait;
    bool m_pauseLootOpening = false;
    bool m_zorvenleagueClaim = false;
    /// Set by the developer's free case: later openings flag these slots as limited editions.
    std::vector<int> m_testLimitedEditionList;

    bool m_tutorialCaseClaimed = false;

    int m_shouldBeLevel = -1;
    bool m_instantLevelUp = false;
    bool m_levelUpCalled = false;
    std::vector<PendingRequest> m_levelUpHolderList;

    int m_peekRequest = 0;
    PeekCallback m_peekCallback;
    std::int64_t currentRoomIdToPeek = 0;
    std::int64_t m_peekRequestId = 0;
};

} // namespace quorvel
