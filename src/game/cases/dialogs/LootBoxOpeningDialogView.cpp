/*
 * Runs a case opening from its showing to the claim. Show sets the scene up once and notes the
 * rewards; the cards are then made one a frame into a queue, and taps drive the case view, whose
 * release events take cards from that queue. The end comes through OnLootCaseExitDone or a skip,
 * and m_didShowSummary lets only the first of the two bring up the summary. Subclasses change the
 * course through virtual hooks called along the way. However far the opening got, onDestroy ends
 * its music loop, the shimmer and both card tasks.
 */
#include "game/cases/dialogs/LootBoxOpeningDialogView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cases/animation/LootCardAnimationView.h"
#include "game/cases/animation/LootCaseAnimationView.h"
#include "game/cases/animation/LootRewardsTest.h"
#include "game/cases/animation/LootSummaryAnimationView.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/Saturating.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/sound/AudioManager.h"
#include "platform/Preferences.h"

namespace quorvel {

REGISTER_COMPONENT(LootBoxOpeningDialogView);

namespace {

constexpr std::string_view openingMusic = "bgm_caseopeningsequence_loop";
constexpr std::string_view summaryMusic = "bgm_rewardsummary";
constexpr std::string_view shimmerLoop = "sfx_case_shimmer_loop";
constexpr float shimmerFade = 0.25F;
constexpr double skipWaitMs = 500;

/// Stops the music, or starts it unless it is playing; the player's music volume stays as it is, even at 0.
void switchMusic(std::string_view music, bool on, bool loop) {
    AudioManager& audio = AudioManager::Instance();
    if (!on)
        audio.Stop(music);
    else if (!audio.IsAudioPlaying(music))
        audio.PlayBgm(music, loop);
}

bool tutorialRunning() {
    return !FTUEModule::Instance().HasFinishedFTUE;
}

bool isNewCue(std::int64_t cueId) {
    // While the tutorial runs each cue counts as new, whatever the breadcrumbs say.
    return tutorialRunning() || BreadcrumbsManager::Instance().cuesModule.isNewCard(cueId);
}

void setActiveIf(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->setActive(active);
}

} // namespace

void LootBoxOpeningDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_cardReference", m_cardReference);
    scene.optional("m_summaryView", m_summaryView);
    scene.field("m_lootCaseView", m_lootCaseView);
    scene.field("m_rewardContainer", m_rewardContainer);
    scene.field("m_skipButton", m_skipButton);
    scene.optional("m_ftueGiftHeader", m_ftueGiftHeader);
    // The rows are backs, fronts and cover sprites; the columns follow the order of the arrays, so
    // index 5 is the free case in all three.
    static constexpr std::array<std::array<const char*, 6>, 3> parts{
        {{"m_back_common", "m_back_uncommon", "m_back_rare", "m_back_epic", "m_back_legendary", "m_back_free"},
         {"m_front_common", "m_front_uncommon", "m_front_rare", "m_front_epic", "m_front_legendary", "m_front_free"},
         {"m_spriteR_common", "m_spriteR_uncommon", "m_spriteR_rare", "m_spriteR_epic", "m_spriteR_legendary",
          "m_spriteR_free"}}};
    for (std::size_t rarity = 0; rarity < m_back.size(); ++rarity) {
        scene.field(parts[0][rarity], m_back[rarity]);
        scene.field(parts[1][rarity], m_front[rarity]);
        scene.field(parts[2][rarity], m_spriteR[rarity]);
    }
    scene.handler("OnClickedTapReceiver", &LootBoxOpeningDialogView::OnClickedTapReceiver);
    scene.handler("OnClickedSkip", &LootBoxOpeningDialogView::OnClickedSkip);
}

// Only stores the content. The case and cards are built from it in Show, so this has to come
// first.
void LootBoxOpeningDialogView::present(const LootBoxOpeningContent& content) {
    m_rewardsList = content.RewardsList;
    LootCaseCover = content.LootCaseCover;
    CueCategory = content.CueCategory;
    LootCaseCoverId = content.LootCaseCoverId;
    IsFree = content.IsFree;
}

void LootBoxOpeningDialogView::setUp() {
    if (m_summaryView) {
        m_summaryView->Hide();
        m_summaryView->OnIntroDone.add(this, &LootBoxOpeningDialogView::OnSummaryIntroDone);
        m_summaryView->OnExitDone.add(this, &LootBoxOpeningDialogView::OnSummaryExitDone);
    }
    m_lootCaseView->OnIntroDone.add(this, &LootBoxOpeningDialogView::OnLootCaseIntroDone);
    m_lootCaseView->OnExitDone.add(this, &LootBoxOpeningDialogView::OnLootCaseExitDone);
    m_lootCaseView->OnTriggeredRewardRelease.add(this, &LootBoxOpeningDialogView::OnReleaseNextReward);
}

void LootBoxOpeningDialogView::Show() {
    BaseDialog::Show();
    // The full-screen openings take the menu's music away while they are up.
    if (!std::exchange(m_holdsMusic, true) && coversScreens())
        AudioManager::Instance().StopMenuBGM();
    // The lists and the event handlers are set up on the first Show only, so no handler is added
    // twice; ConstructData below runs on each Show.
    if (!std::exchange(m_initilized, true)) {
        m_backList.assign(m_back.begin(), m_back.end());
        m_frontList.assign(m_front.begin(), m_front.end());
        m_imageList.assign(m_spriteR.begin(), m_spriteR.end());
        setUp();
    }
    m_rewardContainer->setActive(true);
    if (m_summaryView)
        m_summaryView->Hide();
    ConstructData();
    startCase();
    PlayBGM(true);
}

void LootBoxOpeningDialogView::startCase() {
    m_lootCaseView->Hide();
    m_lootCaseView->SetLootBoxImage(LootCaseCover);
    m_lootCaseView->Show();
}

void LootBoxOpeningDialogView::ShowLootCaseAnimationView() {
    m_lootCaseView->Show();
}

void LootBoxOpeningDialogView::ConstructData() {
    if (m_summaryView && !m_rewardsList.empty()) {
        m_summaryView->Rewards = m_rewardsList;
        m_summaryView->ProcessData(m_cacheCueId);
    }
    // The tags and what the dialog notes are taken now, as the opening begins; the cards are made later.
    for (const auto& data : m_rewardsList) {
        noteReward(data);
        const bool fresh = data->RewardType == TypeIcon::cuecard && isNewCue(data->CueId);
        // Kept until OnClose, where writeSeenKeys turns each id into a stored key.
        if (fresh)
            m_cacheCueId.push_back(data->CueId);
        m_unmade.emplace_back(data, fresh);
    }
    // A repeated Show drops the running maker before it starts another, so two never draw from
    // m_unmade at once.
    m_making.cancel();
    m_making = makeCardsLater();
    // Without a summary the case body is left alone as well: the part and cover choice below is
    // skipped.
    if (!hasSummary())
        return;
    if (IsFree) {
        // Overwrites the cover id that came with the content, so later readers of LootCaseCoverId
        // see the free cover too.
        LootCaseCoverId = freeCover;
        SetFree3DCase(CueCategory, freeCover);
    } else {
        Set3DCase(CueCategory, LootCaseCoverId);
    }
}

// The summary's cards and the reward cards are some ten milliseconds each, and none is seen before the case has
// dropped in (420 ms) and been tapped open, nor the summary before a skip's wait (500 ms). So they are made one a
// frame, the summary's first, from a while after the first frame on, in which the screen behind the dialog is often
// busy as well. Whatever is needed before it is made is made then.
Task LootBoxOpeningDialogView::makeCardsLater() {
    // At 60 frames a second 20 frames are about 333 ms, which still falls within the case's drop
    // of 420 ms.
    static constexpr int quietFrames = 20;
    for (int frame = 0; frame < quietFrames; ++frame) {
        co_await nextFrame();
        if (!isAlive())
            co_return;
    }
    while (makeOneCard()) {
        co_await nextFrame();
        if (!isAlive())
            co_return;
    }
}

bool LootBoxOpeningDialogView::makeOneCard() {
    if (m_summaryView && m_summaryView->MakeNextCard())
        return true;
    // Once the summary is up no card comes out, unless the case somehow releases one.
    if (m_unmade.empty() || m_didShowSummary)
        return false;
    makeNextRewardCard();
    // Counts as progress even if no card came of it: the entry has left m_unmade either way, so
    // the loop moves on and can't get stuck on it.
    return true;
}

void LootBoxOpeningDialogView::makeNextRewardCard() {
    if (m_unmade.empty())
        return;
    // The entry is moved into locals first, because pop_front destroys it.
    const auto [data, fresh] = std::move(m_unmade.front());
    m_unmade.pop_front();
    if (const auto card = makeRewardCard(data, fresh)) {
        card->object()->setActive(!hasSummary());
        rewards.push_back(card);
    }
}

void LootBoxOpeningDialogView::onDestroy() {
    // The tasks go first, so neither makes nor destroys a card while the dialog is being torn
    // down.
    m_making.cancel();
    m_burying.cancel();
    // A case still closed, or on its way to the summary of a skip, glitters on until its tap: not past its dialog.
    stopShimmer();
    releaseMusic();
    BaseDialog::onDestroy();
}

void LootBoxOpeningDialogView::releaseMusic() {
    // Both OnClose and onDestroy come through here; the first clears the flag and the second then
    // finds nothing to do.
    if (!std::exchange(m_holdsMusic, false))
        return;
    PlayBGM(false);
    if (coversScreens())
        AudioManager::Instance().PlayMenuBGM();
}

Ref<LootCardAnimationView> LootBoxOpeningDialogView::makeRewardCard(const std::shared_ptr<vOAnimationData>& data,
                                                                    bool fresh) {
    // Callers must expect an empty result: without a container there is no place for a card.
    if (!m_rewardContainer)
        return {};
    auto card = m_cardReference.instantiate<LootCardAnimationView>(m_rewardContainer);
    const Ref<SceneObject> placed = card->object();
    placed->setScale(1);
    // The rise is added to the template's own position. A template at height 10 comes out at 165
    // with the default rise of 155.
    placed->setLocalPosition(placed->localPosition() + Vec2{0, cardRise()});
    card->SetAnimationData(data);
    card->SetShowNewRedTag(fresh);
    return card;
}

// Notes, tags and makes a card in one step, whereas ConstructData notes all rewards first and
// leaves the making for later. ConstructTestData uses it for its made-up rewards.
Ref<LootCardAnimationView> LootBoxOpeningDialogView::CreateRewardItem(const std::shared_ptr<vOAnimationData>& data) {
    noteReward(data);
    const bool fresh = data->RewardType == TypeIcon::cuecard && isNewCue(data->CueId);
    if (fresh)
        m_cacheCueId.push_back(data->CueId);
    return makeRewardCard(data, fresh);
}

void LootBoxOpeningDialogView::ConstructTestData() {
    const Ref<LootRewardsTest> test = object()->component<LootRewardsTest>();
    if (!test)
        return;
    bool made = false;
    for (const LootRewardsTest::TestData& entry : test->GetRewards()) {
        const std::shared_ptr<vOAnimationData> record = LootRewardsTest::ToRecord(entry);
        const Ref<LootCardAnimationView> card = CreateRewardItem(record);
        if (!card)
            continue;
        card->Hide();
        // Test cards line up behind the cards already made but ahead of those still in m_unmade.
        // Card and record are added together, so an entry whose card failed is in neither list.
        rewards.push_back(card);
        m_rewardsList.push_back(record);
        made = true;
    }
    // The summary is filled again only if a test card was made, now with the content's rewards and
    // the test ones together.
    if (made && m_summaryView) {
        m_summaryView->Rewards = m_rewardsList;
        m_summaryView->ProcessData(m_cacheCueId);
    }
}

// The card is handed back without joining the queue or the rewards list, so cardsLeft stays the
// same.
Ref<LootCardAnimationView> LootBoxOpeningDialogView::CreateTestRewardItem(std::map<std::string, SceneValue> data) {
    if (!m_rewardContainer)
        return {};
    const auto card = m_cardReference.instantiate<LootCardAnimationView>(m_rewardContainer);
    card->SetData(std::move(data));
    return card;
}

// Shows the back and front at the index and hides the others, then puts the cover on that body. An
// index past the end of the lists hides them all and sets no cover.
void LootBoxOpeningDialogView::showBody(std::size_t index, const LootBoxesCoverResource* cover, int coverId,
                                        int category) {
    for (std::size_t part = 0; part < m_backList.size(); ++part)
        setActiveIf(m_backList[part], part == index);
    for (std::size_t part = 0; part < m_frontList.size(); ++part)
        setActiveIf(m_frontList[part], part == index);
    if (index >= m_imageList.size())
        return;
    // The parts are already switched by now, so an unknown cover leaves the chosen body on show
    // with the sprite it had before.
    if (!cover) {
        QuorvelLogger::LogError("Invalid LootImage ID: LootImageID:{0}, Category:{1}", coverId, category);
        return;
    }
    m_imageList[index]->setSprite(cover->LootCoverImage);
}

void LootBoxOpeningDialogView::Set3DCase(quorvel::CueCategory category, int coverId) {
    const int rarity = static_cast<int>(category);
    // Categories count from 1 and parts from 0: category 3 gives index 2, the rare body. Values
    // below 1 fall back to index 0, though the cover lookup still gets the value unchanged.
    const std::size_t index = rarity < 1 ? 0 : static_cast<std::size_t>(rarity - 1);
    showBody(index, LootBoxesCoverResource::Database::GetCoverByRarityAndId(rarity, coverId), coverId, rarity);
}

void LootBoxOpeningDialogView::SetFree3DCase(quorvel::CueCategory category, int coverId) {
    // The free body is the last part, index 5 of 6. The empty check keeps 0 - 1 from wrapping to a
    // huge index.
    const std::size_t last = m_backList.empty() ? 0 : m_backList.size() - 1;
    // The cover is looked up under rarity 2 whatever the category, which serves only the error
    // message here.
    showBody(last, LootBoxesCoverResource::Database::GetCoverByRarityAndId(2, coverId), coverId,
             static_cast<int>(category));
}

void LootBoxOpeningDialogView::stopShimmer() {
    AudioManager::Instance().StopWithFade(shimmerLoop, shimmerFade);
}

// While cards are left a tap only drives the case view; the card itself comes out in
// OnReleaseNextReward, called by the view's event. With none left, the tap sends the current card
// off and ends the opening.
void LootBoxOpeningDialogView::OnClickedTapReceiver() {
    if (cardsLeft() > 0) {
        // The tap that opens the case knows how many cards it holds: a case of one has no next reward to offer,
        // not even while its lid opens.
        if (m_lootCaseView->IsWaitingForOpening())
            object()->set("lastCardOut", cardsLeft() == 1);
        beforeTap();
        stopShimmer();
        m_lootCaseView->OnClickSequence();
        afterTap();
        return;
    }
    if (m_currentCard)
        m_currentCard->StartExitAnimationAnimation();
    m_lootCaseView->SequenceDone();
    // The case's own exit event leads here as well. Whichever comes first does the work, and the
    // other returns at m_didShowSummary.
    OnLootCaseExitDone();
}

void LootBoxOpeningDialogView::OnReleaseNextReward() {
    if (cardsLeft() == 0)
        return;
    // The card still out is removed before the next one comes in. Cards are left at this point, so
    // this also tells the case view that one unit is done.
    if (m_currentCard)
        OnExitCardDone(m_currentCard);
    // Taps can outrun the making of one card a frame, so a missing card is made on the spot. The
    // queue may still be empty afterwards, if the container is gone.
    if (rewards.empty())
        makeNextRewardCard();
    if (rewards.empty())
        return;
    const Ref<LootCardAnimationView> card = rewards.front();
    rewards.pop_front();
    if (!card)
        return;
    // Both handlers are on before Show, so the start of the intro reaches OnStartCardIntro however
    // early it fires.
    card->OnExitDone.add(this, &LootBoxOpeningDialogView::OnExitCardDone);
    card->OnStartIntro.add(this, &LootBoxOpeningDialogView::OnStartCardIntro);
    // This card has already left the queue, so 0 means it is the last one: of three cards, the
    // counts here are 2, 1 and 0.
    if (bannersOnLastCard())
        card->TurnOnZorvenleagueFlag = cardsLeft() == 0;
    object()->set("lastCardOut", cardsLeft() == 0);
    card->Show();
}

void LootBoxOpeningDialogView::OnExitCardDone(Ref<LootCardAnimationView> card) {
    if (!card)
        return;
    // A card gets here by its own exit event or early from OnReleaseNextReward. The handlers come
    // off before the card is destroyed, so it can't report its exit a second time.
    card->OnExitDone.remove(this, &LootBoxOpeningDialogView::OnExitCardDone);
    card->OnStartIntro.remove(this, &LootBoxOpeningDialogView::OnStartCardIntro);
    card->object()->destroy();
    if (cardsLeft() > 0)
        m_lootCaseView->IndividualAnimationUnitDone();
}

void LootBoxOpeningDialogView::OnStartCardIntro(Ref<LootCardAnimationView> card) {
    // A card becomes current when its intro starts, not at its release; until then this still
    // refers to the one before.
    m_currentCard = std::move(card);
}

void LootBoxOpeningDialogView::OnLootCaseExitDone() {
    if (std::exchange(m_didShowSummary, true))
        return;
    PlayBGM(false);
    m_lootCaseView->Hide();
    m_lootCaseView->StopAnimation();
    for (const auto& card : rewards) {
        card->object()->setActive(false);
        card->Hide();
        card->StopAnimation();
        if (bannersOnLastCard()) {
            card->StopZorvenLeagueAnimation();
            card->StopLimitedEditionAnimation();
        }
    }
    // With both queues empty cardsLeft is 0 from here on, so a late release event returns at once
    // and no further card is made.
    rewards.clear();
    m_unmade.clear();
    // Also takes the card that is still out, which left the queue at its release.
    for (const auto& child : m_rewardContainer->children())
        child->destroy();
    PlayRewardSummaryBGM(true);
    if (m_summaryView)
        m_summaryView->Show();
    afterCardsEnd();
    m_skipButton->setActive(false);
    m_rewardContainer->setActive(false);
}

void LootBoxOpeningDialogView::OnClickedSkip() {
    if (m_didShowSummary) {
        stopShimmer();
        endOfSkip();
        return;
    }
    // Set at once, not after the wait, so another skip within the 500 ms takes the branch above
    // and starts no second routine. It also stops makeOneCard from making reward cards nobody will
    // see.
    m_didShowSummary = true;
    m_lootCaseView->Hide();
    m_lootCaseView->StopAnimation();
    for (const auto& card : rewards) {
        card->object()->setActive(false);
        card->Hide();
        card->StopAnimation();
    }
    m_burying = buryHiddenCards();
    startRoutine(skipToSummary());
}

// The cards hidden at a skip are never seen again. Left to the dialog's close they would double the tree that is
// deleted in its frame, so they go one a frame while the skip waits for the summary.
Task LootBoxOpeningDialogView::buryHiddenCards() {
    // Works on a copy, so a change to the queue between two frames can't upset the loop.
    const std::vector<Ref<LootCardAnimationView>> hidden(rewards.begin(), rewards.end());
    for (const Ref<LootCardAnimationView>& card : hidden) {
        // Five hidden cards take five frames, about 83 ms at 60 frames a second, well within the
        // 500 ms wait.
        co_await nextFrame();
        if (!isAlive())
            co_return;
        if (card)
            card->object()->destroy();
    }
}

Routine LootBoxOpeningDialogView::skipToSummary() {
    co_await delay(skipWaitMs);
    if (m_summaryView)
        m_summaryView->Show();
    afterSkip();
    m_skipButton->setActive(false);
    m_rewardContainer->setActive(false);
    stopShimmer();
    // Completes the first skip; later ones reach this hook straight from OnClickedSkip.
    endOfSkip();
}

void LootBoxOpeningDialogView::PlayBGM(bool isPlay) {
    switchMusic(openingMusic, isPlay, true);
}

void LootBoxOpeningDialogView::PlayRewardSummaryBGM(bool isPlay) {
    switchMusic(summaryMusic, isPlay, false);
}

void LootBoxOpeningDialogView::writeSeenKeys(bool save) {
    bool wrote = false;
    while (!m_cacheCueId.empty()) {
        // The key is stored as its own value: cue 42 becomes CUE_SEEN_42 under CUE_SEEN_42. Ids
        // are taken out as they are written, so a second call finds none and writes nothing.
        const std::string key = fmt::format("{0}_{1}", CUE_SEEN, m_cacheCueId.front());
        m_cacheCueId.erase(m_cacheCueId.begin());
        Preferences::setString(key, key);
        wrote = true;
    }
    if (wrote && save)
        Preferences::save();
}

void LootBoxOpeningDialogView::OnClose() {
    // Another close while the first is under way would repeat the tutorial step and beforeClaim,
    // so it ends here.
    if (isClosing())
        return;
    // The claim's coins fly over the screens, which must not be reset by their return after it.
    uncoverScreens();
    writeSeenKeys(savesSeenKeys());
    // Only a close in STATE_9 of a running tutorial moves it on; in other states the tutorial is
    // left as it is.
    if (tutorialRunning() && FTUEModule::Instance().GetCurrentState() == FTUEStates::STATE_9)
        if (const auto tutorial = FTUEModule::Instance().GetApplicationFTUEView())
            tutorial->Reach(FTUEStates::STATE_10);
    releaseMusic();
    beforeClaim();
    BaseDialog::OnClose();
}

void LootBoxOpeningDialogView::OnSummaryExitDone() {
    // Closes through the manager by this dialog's id; without a manager nothing happens.
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->CloseDialog(m_dialog_id);
}

void LootBoxOpeningDialogView::HandleFTUEHeader() {
    // Sets the header both ways: a finished tutorial hides it even if its state still reads
    // STATE_5.
    setActiveIf(m_ftueGiftHeader, tutorialRunning() && FTUEModule::Instance().GetCurrentState() == FTUEStates::STATE_5);
}

void LootBoxOpeningDialogView::hideGiftHeader() {
    setActiveIf(m_ftueGiftHeader, false);
}

void LootBoxOpeningDialogView::checkFirstWin() {
    const auto profile = UserProfileManager::getUserProfileManager().getUserProfile();
    FTUEModule& tutorial = FTUEModule::Instance();
    // The two totals must add up to exactly 1: 1 and 0 pass, 1 and 1 make 2 and don't. A missing
    // profile reports nothing.
    if (!profile || addSaturating(profile->m_nEightBallGamesWon, profile->m_nNineBallGamesWon) != 1 ||
        isFTUEAnalyticsSent || !tutorial.HasWonFirstRoom)
        return;
    // The first flag stops further reports from this dialog, and clearing the tutorial's flag
    // stops them from other dialogs that run the same check.
    isFTUEAnalyticsSent = true;
    tutorial.HasWonFirstRoom = false;
    AnalyticsManager::Instance().FirebaseFTUECollectedReward();
}

} // namespace quorvel
