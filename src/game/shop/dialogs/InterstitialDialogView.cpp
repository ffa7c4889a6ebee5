/*
 * Fills and runs the full-screen offer for a cue case. The content is stored by present first,
 * because Show leads to ProcessPeek, which reads those stored fields to pick the cover and start
 * the countdown. Each tick works out the time left afresh and closes the dialog once none remains.
 * Both buttons and the expired countdown leave through OnClose, which also stops the ticking.
 */
#include "game/shop/dialogs/InterstitialDialogView.h"

#include "base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/interstitial/InterstitialManager.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/records/vOAnimationData.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/records/vOCueCasePayload.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/cases/CaseShells.h"

namespace quorvel {

REGISTER_COMPONENT(InterstitialDialogView);

namespace {

constexpr double tickMs = 1000;

// Fills one statistics row. A row the scene does not provide is skipped, so callers need no check
// of their own.
void setRow(const Ref<SceneObject>& row, const MessagesConfig::Message& label, std::string_view value) {
    if (!row)
        return;
    row->set("label", QuorvelTools::CapitalizeFirst(label()));
    row->set("value", std::string(value));
}

} // namespace

void InterstitialDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_lootBoxes", m_lootBoxes);
    scene.field("m_lootBoxCovers", m_lootBoxCovers);
    scene.field("m_propPower", m_propPower);
    scene.field("m_propSpin", m_propSpin);
    scene.field("m_propGuideline", m_propGuideline);
    scene.field("m_propAccuracy", m_propAccuracy);
    scene.field("m_propTime", m_propTime);
    scene.field("m_lootNameInfo", m_lootNameInfo);
    scene.field("m_timerDisplayInfo", m_timerDisplayInfo);
    scene.field("m_rarityInfo", m_rarityInfo);
    scene.field("m_snakeGo", m_snakeGo);
    scene.field("m_cueGo", m_cueGo);
    scene.field("m_getItNowGo", m_getItNowGo);
    scene.handler("OnClickBuyCallback", &InterstitialDialogView::OnClickBuyCallback);
    scene.handler("OnClickedGetItNow", &InterstitialDialogView::OnClickedGetItNow);
}

// Stores the content; the cover and the clock wait for ProcessPeek. The countdown needs two values
// that arrive by different ways: m_durationStart is copied here, while m_currentDuration is taken
// from the offer inside SetShopData.
void InterstitialDialogView::present(const InterstitialContent& content) {
    SetShopData(content.ShopData);
    AnimationList = content.AnimationList;
    LootboxRarity = content.LootboxRarity;
    LootboxId = content.LootboxId;
    LootboxCoverId = content.LootboxCoverId;
    PeekData = content.PeekData;
    ExpiryTimestamp = content.ExpiryTimestamp;
    DurationIndex = content.DurationIndex;
    m_durationStart = content.DurationStart;
}

// Writes the name and rarity straight into the labels, and Show does not write them again, so the
// labels must be bound by the time this runs. Null data is stored, but the old texts and the old
// duration stay.
void InterstitialDialogView::SetShopData(std::shared_ptr<vOShopCardDataV2> data) {
    ShopData = std::move(data);
    if (!ShopData)
        return;
    if (m_lootNameInfo)
        m_lootNameInfo->setPlainText(strings::upper(ShopData->Name));
    // The upper-cased rarity serves as both key and fallback: "Rare" becomes "RARE", is looked up
    // as "RARE_CASE" and falls back to "RARE CASE".
    const std::string rarity = strings::upper(ShopData->RarityDescription);
    if (m_rarityInfo)
        m_rarityInfo->setPlainText(strings::upper(QuorvelLocalization::Translate(rarity + "_CASE", rarity + " CASE")));
    // Without an offer the duration is 0, so the countdown ends as soon as the start time is
    // reached.
    m_currentDuration = ShopData->ShopOffer ? ShopData->ShopOffer->m_nDuration : 0;
}

// Replaces the handlers instead of adding to them, so registering again does not make one tap run
// two callbacks. An empty callback is ignored and leaves the current one in place.
void InterstitialDialogView::OnBuyCallback(const Action<>& callback) {
    if (!callback)
        return;
    BuyCallback.clear();
    BuyCallback.add(callback);
}

void InterstitialDialogView::initialise() {
    // Both onStart and Show call this; the exchange lets whichever comes first do the work and
    // turns later calls into no-ops.
    if (std::exchange(m_didInitialized, true))
        return;
    applicationModel();
    if (m_propAccuracy)
        m_propAccuracy->setActive(features().IsCueControlOn());
}

void InterstitialDialogView::Show() {
    QuorvelLogger::Log("Interstitail Show");
    initialise();
    BaseDialog::Show();
    setRow(m_propPower, MessagesConfig::MSG_PROPERTY_POWER, "54");
    setRow(m_propSpin, MessagesConfig::MSG_PROPERTY_SPIN, "36");
    setRow(m_propGuideline, MessagesConfig::MSG_PROPERTY_GUIDELINE, "77");
    setRow(m_propAccuracy, MessagesConfig::MSG_PROPERTY_ACCURACY, "50");
    setRow(m_propTime, MessagesConfig::MSG_PROPERTY_TIME, "54");
    for (const auto& shown : {m_snakeGo, m_cueGo, m_getItNowGo}) {
        if (shown)
            shown->setActive(true);
    }
    ProcessPeek();
}

void InterstitialDialogView::ProcessPeek() {
    std::int64_t featuredCue = 0;
    // Takes the first entry whose ALocked is at least 1; null entries are passed over.
    for (const auto& entry : AnimationList) {
        if (entry && entry->ALocked >= 1) {
            featuredCue = entry->ALocked;
            break;
        }
    }
    if (featuredCue > 0)
        QuorvelLogger::Log("Interstitial: ProcessPeek: CueID:{}", featuredCue);

    const int rarity = static_cast<int>(LootboxRarity);
    using Covers = LootBoxesCoverResource::Database;
    const LootBoxesCoverResource* cover = nullptr;
    // The gold-only test comes first, so it wins even at rarity 3 or above. Otherwise rarity 3 and
    // up looks the cover up by id alone, while 1 and 2 need rarity and id together. Below 1 the
    // cover stays null and is passed on like that. The case numbers in the log do not follow the
    // order of the branches.
    if (PeekData && PeekData->IsGoldOnlyCase) {
        cover = Covers::GetCoverByRarityAndId(rarity, LootboxCoverId);
        QuorvelLogger::Log("Cover case 3");
    } else if (rarity >= 3) {
        cover = Covers::GetCoverById(LootboxCoverId);
        QuorvelLogger::Log("Cover case 1");
    } else if (rarity >= 1) {
        cover = Covers::GetCoverByRarityAndId(rarity, LootboxCoverId);
        QuorvelLogger::Log("Cover case 2");
    }
    showCaseShell(m_lootBoxes, m_lootBoxCovers, rarity, cover);

    if (featuredCue > 0) {
        if (const auto card = QuorvelTools::GetCueDataFromProductProvider(featuredCue); card && card->InventoryCue)
            QuorvelLogger::Log("VoroRurev=>  level:{}, onHand:{}, required:{}, Power:{}",
                               card->InventoryCue->getLevel(), card->InventoryCue->getCueCards(),
                               card->InventoryCue->getCueCardsNeeded(), card->InventoryCue->getPower());
    }
    // Showing the dialog again comes through here, so the earlier countdown is cancelled before a
    // new one starts; otherwise two would tick side by side. The clock is read on every tick, so a
    // late tick does not add up to a wrong time.
    m_countdown.cancel();
    m_countdown = repeatEvery(this, 0, tickMs, [this] { CalculateTime(QuorvelTools::GetTimestamp()); });
}

void InterstitialDialogView::CalculateTime(std::int64_t now) {
    QuorvelLogger::Log("Calculate Time Interstitial");
    // All three values are in milliseconds. With a start of 1,000,000 and a duration of 60,000, a
    // tick at 1,045,000 leaves 15,000 to display; at 1,060,000 the result is 0, so the text is
    // cleared and the dialog closes.
    const std::int64_t remaining = m_durationStart + m_currentDuration - now;
    if (remaining >= 1) {
        if (m_timerDisplayInfo)
            m_timerDisplayInfo->setPlainText(QuorvelTools::GetRemainingTimeFormat(TimeSpan(remaining)));
        return;
    }
    if (m_timerDisplayInfo)
        m_timerDisplayInfo->setText("");
    OnClose();
}

std::string InterstitialDialogView::timerText() const {
    return m_timerDisplayInfo ? m_timerDisplayInfo->text() : "";
}

void InterstitialDialogView::OnClickBuyCallback() {
    // The callbacks run before the dialog starts to close.
    BuyCallback();
    OnClose();
}

void InterstitialDialogView::OnClickedGetItNow() {
    // A tap while the earlier run is still waiting for its frame is ignored, so the shop is not
    // asked for twice.
    if (!m_getItNow.isRunning())
        m_getItNow = getItNow();
}

// The shop opens first; its reels are asked for a frame later, once it has built them.
Task InterstitialDialogView::getItNow() {
    // While the home sequence is running, the dialog only announces that it had an action and
    // closes; the shop is not selected from here.
    if (HomeSequenceManager::GetInstance().IsFlowOngoing()) {
        broadcastAnimation(LocalEvents::AnimationEventGameHasInterstitialActions);
        OnClose();
        co_return;
    }
    const Hold hold(*this);
    InterstitialManager::Instance().AddPeekInterstitialAutomatically(InterstitialManager::VORORUREV_LOOTCASE_ID);
    broadcast(LocalEvents::AutoSelectHomeShopButton, NavigationButtonId::Shop);
    co_await endOfFrame();
    broadcast(LocalEvents::AutoSelectHomeShopButtonWithPayload, {.Payload = "ReelSecondColumn"},
              NavigationButtonId::Shop);
    OnClose();
}

void InterstitialDialogView::OnClose() {
    // The countdown, the buttons and the flow above can each ask to close, so a repeated request
    // during closing must do nothing.
    if (isClosing())
        return;
    m_countdown.cancel();
    QuorvelLogger::Log("Closed interstitial dialog");
    BaseDialog::OnClose();
}

void InterstitialDialogView::OpenNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("InterstitialDialogView: A popup has been Opened: {}", nameOf(m_dialog_id));
}

void InterstitialDialogView::CloseNotifier(DialogId id, int index) {
    QuorvelLogger::Log("InterstitialDialogView: A popup has been closed: DialogId:{}, Indes:{}", nameOf(id), index);
}

} // namespace quorvel
