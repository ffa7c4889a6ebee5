/*
 * Judges a nickname while it is typed and sends the change once the player confirms it. Each edit
 * goes to judge, which applies the local rules at once and puts the server's question off until
 * the typing pauses or the editing ends. Verdicts from either source meet in HandleResults, which
 * sets the message, the tick or cross, and the confirm buttons. m_judgedName ties a late answer to
 * the name it was asked for, and m_askPending tells whether the question is still to be sent. The
 * change count picks between the free button and the one with a gem price.
 */
#include "game/profile/dialogs/ChangePlayerNameDialogView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/player/Wallet.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

REGISTER_COMPONENT(ChangePlayerNameDialogView);

namespace {

using enum UsernameValidationResult;

struct VerdictText {
    UsernameValidationResult verdict;
    std::string_view key;
    std::string_view fallback;
};

// HandleResults looks verdicts up here; None has no row and so changes nothing on screen. The
// order counts in one place: Initialize takes the row at index 1, the length rule, as its opening
// hint.
constexpr VerdictText verdictTexts[] = {
    {Valid, "CHG_NAME_MSG_4", "Available"},
    {TooShortOrTooLong, "CHG_NAME_MSG_1", "Nickname must be 3-18 characters long"},
    {NameTaken, "CHG_NAME_MSG_2", "Nickname is already taken"},
    {ContainsBlockedWords, "CHG_NAME_MSG_3", "Nickname contains blocked words"},
    {ContainsInvalidCharacters, "CHG_NAME_MSG_5", "Nickname contains invalid characters"},
};

constexpr int settleMilliseconds = 100;
// Long enough that a name typed at a steady pace is sent once, when the keys stop, and short enough to seem at once.
constexpr int typingPauseMilliseconds = 300;
const Color grey = Color::fromRgb(0xC7C7C7);
const Color red = Color::fromRgb(0xFF0000);

// Asked afresh at each use, so a changed gem balance counts at the next look or press.
bool canAfford(std::int64_t gems) {
    return Wallet::getWallet().hasCurrency(CurrencyType::Gems, gems);
}

// Lets a scene leave out a decoration: an unset reference is skipped.
void showIf(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->setActive(shown);
}

} // namespace

void ChangePlayerNameDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_inputTextInfo", m_inputTextInfo);
    scene.field("m_buttonGemValueInfo", m_buttonGemValueInfo);
    scene.field("m_statusInfo", m_statusInfo);
    scene.field("m_confirmWithGems", m_confirmWithGems);
    scene.field("m_confirmOnly", m_confirmOnly);
    scene.field("m_check", m_check);
    scene.field("m_redX", m_redX);
    scene.field("m_btn_disabled_txt_noValue", m_btn_disabled_txt_noValue);
    scene.field("m_btn_disabled_txt_wValue", m_btn_disabled_txt_wValue);
    scene.field("m_btn_disabled_bg_noValue", m_btn_disabled_bg_noValue);
    scene.field("m_btn_enabled_bg_noValue", m_btn_enabled_bg_noValue);
    scene.field("m_btn_disabled_bg_wValue", m_btn_disabled_bg_wValue);
    scene.field("m_btn_enabled_bg_wValue", m_btn_enabled_bg_wValue);
    scene.field("m_buttonTap", m_buttonTap);
    scene.field("m_buttonTapwValue", m_buttonTapwValue);
    scene.handler("OnEdit", &ChangePlayerNameDialogView::OnEdit);
    scene.handler("OnEditDone", &ChangePlayerNameDialogView::OnEditDone);
    scene.handler("OnClickConfirmOnly", &ChangePlayerNameDialogView::OnClickConfirmOnly);
    scene.handler("OnClickConfirmWithValue", &ChangePlayerNameDialogView::OnClickConfirmWithValue);
}

void ChangePlayerNameDialogView::onWake() {
    // Leaving the field and pressing Return both lead to OnEditDone. Should both come for one
    // name, judge still asks the server once, since ask clears m_askPending.
    m_inputTextInfo->changed.add(this, [this](const std::string&) { OnEdit(); });
    m_inputTextInfo->editingEnded.add(this, [this](const std::string&) { OnEditDone(); });
    m_inputTextInfo->submitted.add(this, [this](const std::string&) { OnEditDone(); });
}

void ChangePlayerNameDialogView::Show() {
    BaseDialog::Show();
    Initialize();
    startRoutine(settle());
}

void ChangePlayerNameDialogView::Initialize() {
    m_userProfile = UserProfileManager::getUserProfileManager().getUserProfile();
    // Without a profile there is no name to start from, so the field is blanked and the buttons
    // are left as they are.
    if (!m_userProfile) {
        QuorvelLogger::LogError("ChangePlayerNameDialogView: Show: m_userProfile is null");
        UpdatePlayer("");
        return;
    }
    showIf(m_check, false);
    showIf(m_redX, false);
    // The count and the price must be set before LayoutButtons, which picks the button by the one
    // and writes the other on it.
    m_count = AvatarManager::GetNameChangeCount();
    UpdateGemValue(AvatarManager::GetNameChangeCost());
    const auto& [verdict, key, fallback] = verdictTexts[1];
    ChangeStatusMessage(QuorvelLocalization::Translate(key, fallback));
    UpdatePlayer(m_userProfile->getDisplayName());
    LayoutButtons();
}

// Takes the text in the field as the starting point once it has settled. The edit count must
// return to 0 here, because the confirm handlers take 0 to mean that there is nothing to send.
Routine ChangePlayerNameDialogView::settle() {
    co_await delay(settleMilliseconds);
    // Filling the field above raised its change; that is not the player's edit.
    m_playerName = m_inputTextInfo->text();
    m_previousPlayerName = m_playerName;
    m_originalPlayerName = m_playerName;
    m_nameEditCount = 0;
}

void ChangePlayerNameDialogView::OnEdit() {
    m_playerName = m_inputTextInfo->text();
    // Counts changes made by the dialog too; settle takes those out again.
    ++m_nameEditCount;
    QuorvelLogger::Log("PlayerNameEditController: OnEdit: player name: {}", m_playerName);
    // On a desktop nothing ends the editing but Return or a press elsewhere, so the verdict follows each change.
    if (!m_filling)
        judge(m_playerName, false);
}

void ChangePlayerNameDialogView::OnEditDone() {
    QuorvelLogger::Log("PlayerNameEditController: OnEditDone: player name: {}", m_playerName);
    m_playerName = m_inputTextInfo->text();
    judge(m_playerName, true);
}

// The press on CONFIRM ends the editing first: a name that has the server's verdict keeps it, so that the press goes
// through. The local rules cost nothing and are asked again.
void ChangePlayerNameDialogView::judge(const std::string& name, bool now) {
    // Any verdict but None is final without the server. It also drops a question still waiting for
    // an earlier name, which would otherwise be sent for a name no longer in the field.
    if (const UsernameValidationResult verdict = AvatarManager::ValidateNickname(name); verdict != None) {
        m_judgedName = name;
        m_askWait.cancel();
        m_askPending = false;
        HandleResults(verdict);
        return;
    }
    // Only a name that differs from the last one loses its verdict and starts a new question.
    if (name != m_judgedName) {
        m_judgedName = name;
        m_askWait.cancel();
        showUndecided();
        m_askPending = true;
        // Each change restarts the pause. With one edit at 0 ms and another at 200 ms, the first
        // wait is cancelled and the question goes out at about 500 ms, for the later name.
        if (!now) {
            m_askWait = startRoutine(askAfterPause());
            return;
        }
    }
    // Covers a new name and one whose pause is still running. If the question has already gone
    // out, m_askPending is false and the answer is simply awaited.
    if (now && m_askPending)
        ask();
}

Routine ChangePlayerNameDialogView::askAfterPause() {
    co_await delay(typingPauseMilliseconds);
    ask();
}

// Reached from the pause or straight from judge. In the second case the wait may still be running,
// and is cancelled so that it does not ask again.
void ChangePlayerNameDialogView::ask() {
    m_askWait.cancel();
    m_askPending = false;
    if (!m_judgedName)
        return;
    // The callback holds its own copy of the name, since m_judgedName moves on with later edits.
    // An answer for an older name matches no longer and is dropped.
    AvatarManager::Instance().CheckIfNicknameTaken(
        *m_judgedName, guarded(this, [this, name = *m_judgedName](UsernameValidationResult result) {
            // The player may have typed on while the server answered.
            if (name == m_judgedName)
                HandleResults(result);
        }));
}

void ChangePlayerNameDialogView::showUndecided() {
    ChangeStatusMessage("");
    showIf(m_check, false);
    showIf(m_redX, false);
    // Confirming stays off until a verdict arrives, so a name cannot be sent while its answer is
    // open.
    showConfirmable(false);
}

// Takes the local verdicts, the server's answers and the refusals of sendChange alike. Valid alone
// turns the tick and the buttons on.
void ChangePlayerNameDialogView::HandleResults(UsernameValidationResult result) {
    const auto* text = std::ranges::find(verdictTexts, result, &VerdictText::verdict);
    if (text == std::end(verdictTexts))
        return;
    ChangeStatusMessage(QuorvelLocalization::Translate(text->key, text->fallback));
    setLook(result == Valid);
}

void ChangePlayerNameDialogView::setLook(bool success) {
    // Remembers the name at its latest verdict, which is what IsSameAsPreviousName compares with.
    m_previousPlayerName = m_playerName;
    showIf(m_check, success);
    showIf(m_redX, !success);
    showConfirmable(success);
}

// Both buttons are switched, but only the backgrounds of the variant in use, free or priced, are
// swapped.
void ChangePlayerNameDialogView::showConfirmable(bool success) {
    m_buttonTap->setInteractable(success);
    m_buttonTapwValue->setInteractable(success);
    showIf(isFree() ? m_btn_disabled_bg_noValue : m_btn_disabled_bg_wValue, !success);
    showIf(isFree() ? m_btn_enabled_bg_noValue : m_btn_enabled_bg_wValue, success);
    // Must run before the colours below, because it sets the price to white or red itself.
    LayoutButtons();
    const Color tone = success ? Color::white() : grey;
    // A price the player can pay follows the button, white or grey. One that is too high keeps the
    // red from LayoutButtons, whatever the verdict.
    if (canAfford(m_gemCost))
        m_buttonGemValueInfo->setColor(tone);
    (isFree() ? m_btn_disabled_txt_noValue : m_btn_disabled_txt_wValue)->setColor(tone);
}

// Shows exactly one of the two confirm groups: a count of 0 gives the free one, a count of 1 the
// one with the price. The price text is written only for the second.
void ChangePlayerNameDialogView::LayoutButtons() {
    showIf(m_confirmOnly, isFree());
    showIf(m_confirmWithGems, !isFree());
    if (isFree())
        return;
    m_buttonGemValueInfo->setText(QuorvelTools::AddCommaSeparator(static_cast<double>(m_gemCost), true) +
                                  " <sprite name=smallDiamondLight>");
    m_buttonGemValueInfo->setColor(canAfford(m_gemCost) ? Color::white() : red);
}

// Both confirm buttons end here. Success closes the dialog, while a refusal comes back as a
// verdict and leaves it open for another try.
void ChangePlayerNameDialogView::sendChange() {
    AvatarManager::Instance().SetAvatarName(
        m_playerName,
        guarded(this,
                [this] {
                    // The own row of the league list shows the new name too.
                    broadcast(LocalEvents::DivisionAvatarUpdate);
                    OnClose();
                }),
        guarded(this, [this](UsernameValidationResult result) { HandleResults(result); }));
}

void ChangePlayerNameDialogView::OnClickConfirmOnly() {
    // With no edit counted, confirming just closes the dialog and sends nothing.
    if (m_nameEditCount <= 0)
        return OnClose();
    sendChange();
}

void ChangePlayerNameDialogView::OnClickConfirmWithValue() {
    if (m_nameEditCount <= 0)
        return OnClose();
    // Too few gems do not disable the button, so the press can arrive here and offer the way to
    // the shop instead.
    if (canAfford(m_gemCost))
        return sendChange();
    PopupManager::GetInstance()->OpenPopup(PopupId::LowOnGemsPopup, guarded(this, [this] { GotoShop("gem"); }), {},
                                           MessagesConfig::MSG_MOREGEMS_6(), MessagesConfig::MSG_MOREGEMS_7(), true,
                                           QuorvelLocalization::Translate("GEN_SHOP", "SHOP"));
}

// The type is taken by value because it is needed again after the wait, when the caller's string
// may be gone. The shop is selected first, told what to show after the delay, and the dialogs are
// closed last.
Task ChangePlayerNameDialogView::GotoShop(std::string type) {
    broadcast(LocalEvents::AutoSelectHomeShopButton, NavigationButtonId::Shop);
    co_await delay(settleMilliseconds);
    broadcast(LocalEvents::AutoSelectHomeShopButtonWithPayload, {.Payload = std::move(type)}, NavigationButtonId::Shop);
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->CloseAllDialog();
}

void ChangePlayerNameDialogView::UpdatePlayer(std::string_view pName) {
    // The flag is up just for the call, so a change raised from within setText is not judged as
    // typing.
    m_filling = true;
    m_inputTextInfo->setText(pName);
    m_filling = false;
}

void ChangePlayerNameDialogView::ChangeStatusMessage(std::string_view str) {
    m_statusInfo->setPlainText(str);
}

} // namespace quorvel
