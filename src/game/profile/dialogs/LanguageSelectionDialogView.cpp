/*
 * Listens to the language slots and turns a tap into a change of language once a popup has
 * confirmed it. A tap reaches ExecuteSelection through the slot's DidSelect event; accept then
 * applies the language, announces it and leaves for the home screen.
 */
#include "game/profile/dialogs/LanguageSelectionDialogView.h"

#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/profile/dialogs/LanguageSelectionSlotView.h"
#include "game/shell/CoreManager.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

REGISTER_COMPONENT(LanguageSelectionDialogView);

void LanguageSelectionDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("selectionSlots", selectionSlots);
}

void LanguageSelectionDialogView::Show() {
    Initialize();
    BaseDialog::Show();
}

void LanguageSelectionDialogView::Initialize() {
    if (std::exchange(m_isInitialized, true))
        return;
    PopulateList();
}

void LanguageSelectionDialogView::PopulateList() {
    const std::string current = QuorvelLocalization::GetCurrentLanguage();
    for (const auto& slot : selectionSlots) {
        // Removing first keeps one subscription per slot, since this also runs as a popup
        // callback; a second one would open the popup twice for a tap.
        slot->DidSelect.remove(this, &LanguageSelectionDialogView::OnSelectCard);
        slot->DidSelect.add(this, &LanguageSelectionDialogView::OnSelectCard);
        if (current == nameOf(slot->language()))
            slot->SetCurrentSelection();
    }
}

void LanguageSelectionDialogView::ExecuteSelection(Language language) {
    // The tapped slot is not highlighted yet, while the others are cleared at once, so
    // PopulateList, the popup's second callback, has to highlight the current language again.
    for (const auto& slot : selectionSlots) {
        if (slot->language() == language) {
            PopupManager::GetInstance()->OpenPopup(
                PopupId::LanguageSettingsConfirmationPopup, guarded(this, [this, language] { accept(language); }),
                guarded(this, &LanguageSelectionDialogView::PopulateList), "", "", true, "");
            continue;
        }
        QuorvelLogger::Log("OnSelectCard: false");
        slot->SetSelect(false);
    }
}

void LanguageSelectionDialogView::accept(Language language) {
    QuorvelLocalization::SetLanguage(nameOf(language));
    // The language is read back after setting it; unless it took effect, nothing is announced and
    // the screen stays.
    if (QuorvelLocalization::GetCurrentLanguage() != nameOf(language))
        return;
    SendSignal();
    for (const auto& slot : selectionSlots)
        if (slot->language() == language)
            slot->SetCurrentSelection();
}

void LanguageSelectionDialogView::SendSignal() {
    broadcast(LocalEvents::UpdateLocalization);
    broadcast(LocalEvents::AutoSelectHomeShopButton, {.Id = 1, .Name = ScreenNames::MainHomeScreen},
              NavigationButtonId::Home);
    CoreManager::GoBackToHomeScreen();
}

} // namespace quorvel
