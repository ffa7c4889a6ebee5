#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneValue.h"
#include "engine/scene/Template.h"
#include "game/model/content/TypeIcon.h"
#include "game/model/cues/CueCategory.h"
#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/DialogRequest.h"

#include <array>
#include <deque>
#include <map>

namespace tindral {
class Image;
}

namespace quorvel {

struct LootBoxesCoverResource;
class LootCardAnimationView;
class LootCaseAnimationView;
class LootSummaryAnimationView;

/// The opening of one cue case: the case drops in, the first tap opens it, each further tap brings out the next reward
/// card, and after the last one the summary lists them all. Its close is the claim. Skip jumps to the summary.
class LootBoxOpeningDialogView : public BaseDialog,
                                 public DialogPresenter_i<LootBoxOpeningContent>,
                                 public LootCaseAnimation_i {
public:
    static constexpr std::string_view CUE_SEEN = "CUE_SEEN";
    static constexpr int freeCover = 23;

    void present(const LootBoxOpeningContent& content) override;
    void Show() override;
    void OnClose() override;
    void ShowLootCaseAnimationView() override;

    // The controls.
    void OnClickedTapReceiver();
    void OnClickedSkip();

    // The views' events.
    void OnReleaseNextReward();
    void OnLootCaseExitDone();
    void OnLootCaseIntroDone() {}
    void OnExitCardDone(Ref<LootCardAnimationView> card);
    void OnStartCardIntro(Ref<LootCardAnimationView> card);
    void OnSummaryIntroDone() {}
    void OnSummaryExitDone();

    Ref<LootCaseAnimationView> GetLootCaseAnimationView() const { return m_lootCaseView; }
    void PlayBGM(bool isPlay);
    void PlayRewardSummaryBGM(bool isPlay);

    RecordList<vOAnimationData> m_rewardsList;
    int LootCaseCoverId = 0;
    quorvel::CueCategory CueCategory = quorvel::CueCategory::Common;
    Sprite LootCaseCover;
    bool IsFree = false;

    /// The developer's look at the cards: the made-up rewards of the dialog's `LootRewardsTest` join the opening.
    void ConstructTestData();
    /// A card bound from a key/value map.
    Ref<LootCardAnimationView> CreateTestRewardItem(std::map<std::string, SceneValue> data);

    /// The cards that have not come out yet, made or not.
    std::size_t cardsLeft() const { return rewards.size() + m_unmade.size(); }
    /// For tests: while cards are still being made, one a frame.
    bool isMakingCards() const { return m_making.isRunning(); }
    bool didShowSummary() const { return m_didShowSummary; }

protected:
    void bind(Binder& scene) override;

    /// Whether the last card may show the league's and the limited edition's banners.
    virtual bool bannersOnLastCard() const { return false; }
    virtual bool hasSummary() const { return true; }
    virtual bool savesSeenKeys() const { return true; }
    /// How far above its place under the container each reward card comes out, in the container's units.
    virtual float cardRise() const { return 155.0F; }
    virtual void setUp();
    virtual void startCase();
    virtual void beforeTap() {}
    virtual void afterTap() {}
    virtual void afterCardsEnd() {}
    /// After a skip's wait, once the summary shows.
    virtual void afterSkip() {}
    /// At every skip, also one after the summary.
    virtual void endOfSkip() {}
    /// Last before the claim runs.
    virtual void beforeClaim() {}
    virtual Ref<LootCardAnimationView> CreateRewardItem(const std::shared_ptr<vOAnimationData>& data);
    /// What a dialog notes of each reward as the opening begins, before its card is made.
    virtual void noteReward(const std::shared_ptr<vOAnimationData>& /*data*/) {}
    void ConstructData();
    /// Ends the loop that the closed case glitters with: at its first tap, at a skip, and at the latest with the
    /// dialog.
    void stopShimmer();
    void writeSeenKeys(bool save);
    void HandleFTUEHeader();
    void hideGiftHeader();
    /// The first won game's reward is reported once.
    void checkFirstWin();

    Ref<LootSummaryAnimationView> m_summaryView;
    Ref<LootCaseAnimationView> m_lootCaseView;
    Ref<SceneObject> m_rewardContainer;
    Ref<SceneObject> m_skipButton;
    Ref<SceneObject> m_ftueGiftHeader;
    Template m_cardReference;
    // The case body's parts by rarity, common to legendary, then the free case's.
    std::array<Ref<SceneObject>, 6> m_back;
    std::array<Ref<SceneObject>, 6> m_front;
    std::array<Ref<Image>, 6> m_spriteR;
    std::vector<Ref<SceneObject>> m_backList;
    std::vector<Ref<SceneObject>> m_frontList;
    std::vector<Ref<Image>> m_imageList;
    std::deque<Ref<LootCardAnimationView>> rewards;
    /// The cards to come after `rewards`, not made yet, with their new tags.
    std::deque<std::pair<std::shared_ptr<vOAnimationData>, bool>> m_unmade;
    Ref<LootCardAnimationView> m_currentCard;
    std::vector<std::int64_t> m_cacheCueId;
    bool m_initilized = false;
    bool m_didShowSummary = false;
    bool isFTUEAnalyticsSent = false;
    /// From its showing until `releaseMusic`.
    bool m_holdsMusic = false;

private:
    void Set3DCase(quorvel::CueCategory category, int coverId);
    void SetFree3DCase(quorvel::CueCategory category, int coverId);
    void showBody(std::size_t index, const LootBoxesCoverResource* cover, int coverId, int category);
    Routine skipToSummary();
    void onDestroy() override;
    /// Ends the opening's loop, and brings the menu's music back where the opening took it away; once, however it ends.
    void releaseMusic();
    /// A card as the opening noted it: bound, tagged and hidden.
    Ref<LootCardAnimationView> makeRewardCard(const std::shared_ptr<vOAnimationData>& data, bool fresh);
    /// Moves the next unmade card into `rewards`.
    void makeNextRewardCard();
    Task makeCardsLater();
    /// False when none is left to make before it is needed.
    bool makeOneCard();
    Task m_making;
    Task buryHiddenCards();
    Task m_burying;
};

} // namespace quorvel
