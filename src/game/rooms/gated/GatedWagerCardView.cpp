/*
 * Shows one cue as a candidate for a gated wager and offers the one action that fits it: play,
 * level up or find. GatedWagerData and IsInUse must be set before SetCueData(), which derives the
 * level, the buttons, the notice and the amount from them. Play equips the cue and runs the accept
 * action, or first offers a gold top-up whose success leads back to the same click. Level up opens
 * the cue's own dialog with an action that reopens the wager dialog.
 */
#include "game/rooms/gated/GatedWagerCardView.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/cues/details/CueCardsDialogView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOGatedWagerData.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/rooms/gated/GatedWagersDialogView.h"
#include "game/shop/GoldTopUpOffer.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/text/FontHelper.h"

#include <fmt/core.h>

namespace quorvel {

REGISTER_COMPONENT(GatedWagerCueCardView);
REGISTER_COMPONENT(GatedWagerCardView);

namespace {

constexpr Color white{1, 1, 1, 1};
constexpr Color red{1, 0, 0, 1};
/// Lets the bought gold arrive in the wallet first.
constexpr double playAfterTopUpMillis = 1000;

// Picks the wording by whether the cue still lacks cards for its next level: with 4 of 10 the
// player is told to find copies, with 10 of 10 only to reach the level.
std::string requirementText(const vOCueCardData& cue, int level) {
    const bool shortOfCards = cue.Progress < cue.NextRequirement;
    const std::string translated =
        shortOfCards
            ? QuorvelLocalization::Translate(
                  "GATED_WAGER_REQUIREMENT_3",
                  fmt::format("Find more copies and reach <color=green>level {}</color> for max wager.", level))
            : QuorvelLocalization::Translate("GATED_WAGER_REQUIREMENT_2",
                                             fmt::format("Reach <color=green>level {}</color> for max wager.", level));
    // A translation may carry this token where the level belongs. The fallback texts already
    // contain the number and pass through unchanged.
    return strings::replaceAll(translated, "{[GATED_WAGER_REQ_LEVEL]}", std::to_string(level));
}

} // namespace

void GatedWagerCardView::bind(Binder& scene) {
    scene.field("btn_purple_play", btn_purple_play);
    scene.field("btn_green_play", btn_green_play);
    scene.field("btn_purple_level_up", btn_purple_level_up);
    scene.field("btn_green_level_up", btn_green_level_up);
    scene.field("btn_purple_find", btn_purple_find);
    scene.field("m_cardView", m_cardView);
    scene.field("m_wager_amount", m_wager_amount);
    scene.field("m_wager_notification", m_wager_notification);
    scene.optional("m_fontHelper", m_fontHelper);
    scene.handler("OnClickPlay", &GatedWagerCardView::OnClickPlay);
    scene.handler("OnClickUpgrade", &GatedWagerCardView::OnClickUpgrade);
    scene.handler("OnClickFind", &GatedWagerCardView::OnClickFind);
}

// False as well when either record is missing, so callers must not read it as proof that the
// requirement is met.
bool GatedWagerCardView::isBelowRequirement() const {
    return m_cueData && GatedWagerData && m_cueData->Level < GatedWagerData->RequiredCueLevel;
}

void GatedWagerCardView::SetCueData(std::shared_ptr<vOCueCardData> data) {
    m_cueData = std::move(data);
    if (!m_cueData || !GatedWagerData)
        return;
    m_cardView->SetCueData(m_cueData);
    // A cue that falls short shows the level it needs, in red: level 3 against a required 5 reads
    // 5. The cue in use shows its own level even when that is too low.
    if (IsInUse || !isBelowRequirement())
        m_cardView->SetCardLevel(m_cueData->Level, white);
    else
        m_cardView->SetCardLevel(GatedWagerData->RequiredCueLevel, red);
    showButtons();
    m_wager_notification->setActive(!IsInUse && isBelowRequirement());
    showAmount();
}

void GatedWagerCardView::showButtons() const {
    // All five are hidden first, then exactly one is shown, so the order of the tests decides. For
    // a cue below the requirement, 12 of 10 cards gives the green level-up button, 4 of 10 gives
    // the purple one if the cue is owned, and the find button if it is not.
    for (const auto& button :
         {btn_purple_play, btn_green_play, btn_purple_level_up, btn_green_level_up, btn_purple_find})
        button->setActive(false);
    if (IsInUse)
        btn_purple_play->setActive(true);
    else if (!isBelowRequirement())
        btn_green_play->setActive(true);
    else if (m_cueData->Progress >= m_cueData->NextRequirement)
        btn_green_level_up->setActive(true);
    else if (m_cueData->IsInInventory)
        btn_purple_level_up->setActive(true);
    else
        btn_purple_find->setActive(true);
}

int GatedWagerCardView::amount() const {
    if (!GatedWagerData)
        return 0;
    // The cue in use plays for the normal wager, any other for the highest gated one.
    return IsInUse ? GatedWagerData->NormalWagerAmount : GatedWagerData->HighestGatedWagerAmount;
}

void GatedWagerCardView::showAmount() const {
    const std::int64_t gold = Wallet::getWallet().getBalance(CurrencyType::Chips);
    m_wager_amount->setText(QuorvelTools::FormatNumberWithSuffix(amount()));
    // The font helper is optional in the scene. Without it the amount is still written, but a lack
    // of gold is not marked by the font.
    if (!m_fontHelper)
        return;
    if (gold < amount())
        m_fontHelper->SetFontToStylized();
    else
        m_fontHelper->SetFontToStandard();
}

States GatedWagerCardView::SetDetailsFromResource() {
    const States result = m_cardView->SetDetailsFromResource();
    Log::info(fmt::format("Setting booster card details:{}", static_cast<int>(result)));
    return result;
}

void GatedWagerCardView::OnClickPlay() {
    if (!m_cueData)
        return;
    // A negative balance counts as zero, so the top-up never exceeds the wager itself. With 200
    // gold and a wager of 500, the offer is for 300.
    const std::int64_t gold = std::max<std::int64_t>(Wallet::getWallet().getBalance(CurrencyType::Chips), 0);
    if (gold < amount()) {
        // Nothing is equipped or accepted yet. The card passes itself along to hear the outcome,
        // and GoldTopUpSuccess() repeats the click.
        offerGoldTopUp(static_cast<int>(amount() - gold), this);
        return;
    }
    // The cue is equipped before the broadcast and the accept action, so that whatever they start
    // comes after the switch.
    Inventory::getInventory().setEquippedCue(m_cueData->InventoryCue);
    broadcast(LocalEvents::CueSelectedFromWagerGate, {.Id = static_cast<int>(m_cueData->Id)});
    // Runs only when the player stays with the cue in use although it is below the required level.
    if (IsInUse && ClickLessPotMoneyActive && isBelowRequirement())
        ClickLessPotMoneyActive();
    if (AcceptCallback)
        AcceptCallback();
    Close();
}

void GatedWagerCardView::GoldTopUpSuccess(int /*goldAmount*/, int /*gemCost*/) {
    showAmount();
    // The whole click is repeated, not just its end, so the balance is checked again and a wallet
    // that is still short brings up the offer once more.
    after(this, playAfterTopUpMillis, [this] { OnClickPlay(); });
}

void GatedWagerCardView::GoldTopUpFailed(int /*goldAmount*/, int /*gemCost*/, const std::string& reason) {
    Log::info("GoldTopUpFailed:" + reason);
    showGoldTopUpFailed();
}

void GatedWagerCardView::OnClickUpgrade() {
    if (!m_cueData || !GatedWagerData)
        return;
    const Ref<DialogManager> dialogs = DialogManager::GetInstance();
    const auto dialog = dialogs->GetDialog<CueCardsDialogView>(DialogId::CuesDialog);
    dialog->SetCueData(m_cueData);
    // Captures copies of the records and actions, not the card, because the card calls Close()
    // below and the action may run long after that.
    const Action<> reopen = [record = GatedWagerData, location = LocationData, accept = AcceptCallback,
                             less = ClickLessPotMoneyActive] {
        GatedWagersDialogView::Open(record, location, accept, less);
    };
    dialogs->OpenDialog(DialogId::CuesDialog, {}, {}, reopen);
    dialog->SetGatedWagerLevelRequirement(GatedWagerData->RequiredCueLevel);
    dialog->SetGatedWagerWarning(requirementText(*m_cueData, GatedWagerData->RequiredCueLevel));
    Close();
}

void GatedWagerCardView::OnClickFind() {
    GotoShop("");
    Close();
}

void GatedWagerCardView::ShowGatedWagerPopup() const {
    GatedWagersDialogView::Open(GatedWagerData, LocationData, AcceptCallback, ClickLessPotMoneyActive);
}

} // namespace quorvel
