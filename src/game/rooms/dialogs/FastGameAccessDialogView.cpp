/*
 * Offers to start a room's next case at once and shows the time left with the matching gem price.
 * SetRoomData() supplies the room and its reward times, onWake() draws the progress, and every
 * update recomputes the time and m_gemValue. Accepting checks that value against the wallet and
 * either sends the request or points the player to the gem shop. The answer is awaited by a shared
 * CaseStartRequests object, which matches it to the stored callback by room id.
 */
#include "game/rooms/dialogs/FastGameAccessDialogView.h"

#include "base/Instances.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/records/vORoomData.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "game/rooms/TimeLeft.h"
#include "game/rooms/model/RoomManager.h"
#include "game/shop/GemPrice.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

REGISTER_COMPONENT(FastGameAccessDialogView);

namespace {

/// Waits for the lounge's answers on behalf of dialogs that have closed.
class CaseStartRequests : public Tracked {
public:
    CaseStartRequests() {
        MessagePropegator2::UnlockNextRoomCueCaseOK.add(this, &CaseStartRequests::OnUnlockNextRoomCueCaseOK);
        MessagePropegator2::UnlockNextRoomCueCaseFailed.add(this, &CaseStartRequests::OnUnlockNextRoomCueCaseFailed);
    }

    void send(std::int64_t roomId, const Event<>& started) {
        // Stored before the request goes out, so that the answer finds it. A second request for
        // the same room replaces the first callback.
        m_waiting[roomId] = started;
        GameEnvironment::getLoungeCommunicator()->requestUnlockNextRoomCueCase(roomId);
    }

private:
    void OnUnlockNextRoomCueCaseOK(std::int64_t roomId, int gemCost) {
        // Taking the entry out before calling it means a repeated answer finds nothing, and the
        // callback may itself send a new request for the room. Answers for rooms not asked for
        // here are ignored.
        if (const auto request = m_waiting.extract(roomId)) {
            QuorvelLogger::Log("UNLOCK SUCCESS: FastAccessDialog: START NOW SHORTENED! roomID:{}, a_nGemCose:{}",
                               roomId, gemCost);
            request.mapped()();
        }
    }

    void OnUnlockNextRoomCueCaseFailed(std::int64_t roomId) {
        // Nothing erased means that the failed request was not sent from here, so no popup is
        // shown.
        if (m_waiting.erase(roomId) == 0)
            return;
        QuorvelLogger::Log("UNLOCK FAIL: FastAccessDialog! a_roomID: {}", roomId);
        PopupManager::GetInstance()->OpenPopup(
            PopupId::SimpleConfirmationPopup,
            [] { broadcast(LocalEvents::AutoSelectHomeMenuButton, NavigationButtonId::Home); }, {}, "",
            MessagesConfig::MSG_LEVELUPCUE_ERR_2(), true);
    }

    std::map<std::int64_t, Event<>> m_waiting;
};

void offerGemShop() {
    PopupManager::GetInstance()->OpenPopup(
        PopupId::LowOnGemsPopup, [] { broadcast(LocalEvents::AutoSelectHomeShopButton, NavigationButtonId::Shop); }, {},
        MessagesConfig::MSG_MOREGEMS_5(), MessagesConfig::MSG_MOREGEMS_3(), true,
        QuorvelLocalization::Translate("GEN_CONTINUE", "CONTINUE"));
    AnalyticsManager::Instance().FirebaseViewOutofGemsModalfromhome();
}

} // namespace

void FastGameAccessDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_progressBar", m_progressBar);
    scene.field("m_timerDisplayInfo", m_timerDisplayInfo);
    scene.field("m_btnValueInfo", m_btnValueInfo);
    scene.field("m_clockSet", m_clockSet);
}

void FastGameAccessDialogView::SetRoomData(const std::shared_ptr<vORoomData>& data) {
    // Null data or a record without a room clears the room and both times, and onWake() then
    // returns early.
    m_room = data ? data->Room : nullptr;
    m_startTime = m_room ? m_room->getReward().getRewardStartTime() : 0;
    m_endTime = m_room ? m_room->getReward().getRewardEndTime() : 0;
}

void FastGameAccessDialogView::onWake() {
    if (!m_room)
        return;
    const RoomReward& reward = m_room->getReward();
    const auto requirement = static_cast<float>(reward.getProgressionRequirement());
    // A requirement of zero gives an empty bar instead of a division by zero.
    m_progressBar->setFillAmount(requirement > 0 ? static_cast<float>(reward.getProgression()) / requirement : 0);

    // The click is reported only while time remains, with the gem value of that remaining time.
    if (const TimeSpan untilEnd = QuorvelTools::GetRemainingTime(m_endTime); untilEnd > TimeSpan::zero()) {
        AnalyticsManager::Instance().FirebaseLocationClickStartNow(
            std::to_string(m_room->getRoomID()), RoomManager::getRoomManager().getCurrentWager(), reward.getLootboxID(),
            QuorvelTools::GetGemValue(untilEnd));
    }
    showTimeAndPrice();
}

void FastGameAccessDialogView::showTimeAndPrice() {
    const auto left = TimeLeft::of(m_startTime, m_endTime);
    m_clockSet->setActive(left.has_value());
    m_timerDisplayInfo->setText(left ? left->labelledText() : "");
    if (left) {
        // The price on the button and the amount OnClickAccept() checks come from the same stored
        // value, so the two cannot differ.
        m_gemValue = QuorvelTools::GetGemValue(left->span);
        m_btnValueInfo->setText(gemPriceText(m_gemValue));
    }
}

void FastGameAccessDialogView::OnClickAccept() {
    // Further clicks on a closing dialog are ignored and send no second request.
    if (isClosing())
        return;
    BaseDialog::OnClickAccept();
    if (!Wallet::getWallet().hasCurrency(CurrencyType::Gems, m_gemValue))
        offerGemShop();
    else if (m_room)
        instanceOf<CaseStartRequests>().send(m_room->getRoomID(), UnlockCallback);
}

void FastGameAccessDialogView::OpenNotifier(DialogId id, int index) {
    // Reacts only to another dialog opened at this one's sibling index or higher. At index 3, one
    // opened at 2 is ignored, while one opened at 4 hides this dialog and 4 is remembered.
    if (id == m_dialog_id || index < object()->siblingIndex())
        return;
    m_coverIndex = index;
    setActive(false);
}

void FastGameAccessDialogView::CloseNotifier(DialogId /*id*/, int index) {
    // Only the close of the dialog at the remembered index brings this one back, and not if it is
    // already closing itself.
    if (index == m_coverIndex && !isClosing())
        setActive(true);
}

} // namespace quorvel
