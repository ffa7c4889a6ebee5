/*
 * Prices a shortfall in gems, shows it, and on accept also takes down the cue details dialog. The
 * opener sets `Currency` and `LevelUpAmount` before the dialog opens, because `Show` derives
 * `CostAmount` and the labels from them. Both dialog classes log their opening and closing through
 * the same two helpers.
 */
#include "game/cues/details/UpsellDialogView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

REGISTER_COMPONENT(UpsellDialogView);
REGISTER_COMPONENT(BuyCueDialogView);

namespace {

constexpr std::int64_t goldPerGem = 100;

void logOpened(DialogId id) {
    QuorvelLogger::Log("A popup has been Opened: {}", nameOf(id));
}

void logClosed() {
    QuorvelLogger::Log("A popup has been closed");
}

} // namespace

void UpsellDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_cardPriceInfo", m_cardPriceInfo);
    scene.field("m_buttonPriceInfo", m_buttonPriceInfo);
    scene.field("m_messageInfo", m_messageInfo);
    scene.field("m_coinGroup", m_coinGroup);
    scene.field("m_diamondGroup", m_diamondGroup);
}

void UpsellDialogView::Show() {
    BaseDialog::Show();
    // The quotient goes through a float on its way to the price, as the price has always been computed.
    const auto gems = LevelUpAmount / goldPerGem;
    // The whole-number division above has already dropped the remainder: 1250 becomes 12, not
    // 12.5.
    CostAmount = static_cast<int>(static_cast<float>(gems));
    m_cardPriceInfo->setText(QuorvelTools::AddCommaSeparator(static_cast<double>(LevelUpAmount)));
    m_buttonPriceInfo->setText(QuorvelTools::AddCommaSeparator(CostAmount) + " <sprite name=smallDiamondLight>");
    // Chips light the coin group and gems the diamond group; another currency leaves both as they
    // already were.
    if (Currency == CurrencyType::Gems || Currency == CurrencyType::Chips) {
        m_coinGroup->setActive(Currency == CurrencyType::Chips);
        m_diamondGroup->setActive(Currency == CurrencyType::Gems);
    }
}

void UpsellDialogView::OnClickAccept() {
    // A second tap while the dialog is closing must not run the accept a second time.
    if (isClosing())
        return;
    BaseDialog::OnClickAccept();
    if (const auto manager = DialogManager::GetInstance(); manager && manager->IsDisplayed(DialogId::CuesDialog))
        manager->CloseDialog(DialogId::CuesDialog);
}

void UpsellDialogView::SetMessage(std::string_view text) const {
    m_messageInfo->setText(text);
}

// Logs the dialog's own id; the id and index passed in are not used.
void UpsellDialogView::OpenNotifier(DialogId /*id*/, int /*index*/) {
    logOpened(m_dialog_id);
}

void UpsellDialogView::CloseNotifier(DialogId /*id*/, int /*index*/) {
    logClosed();
}

void BuyCueDialogView::OpenNotifier(DialogId /*id*/, int /*index*/) {
    logOpened(m_dialog_id);
}

void BuyCueDialogView::CloseNotifier(DialogId /*id*/, int /*index*/) {
    logClosed();
}

} // namespace quorvel
