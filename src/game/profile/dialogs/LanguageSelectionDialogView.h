// The display languages: the current one highlighted, another chosen after a confirmation.
#pragma once

#include "game/model/tools/Language.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace quorvel {

class LanguageSelectionSlotView;

class LanguageSelectionDialogView : public BaseDialog {
public:
    void Show() override;
    void Initialize();
    void OnSelectCard(Language language) { ExecuteSelection(language); }
    void SendSignal();

protected:
    void bind(Binder& scene) override;

private:
    void PopulateList();
    void ExecuteSelection(Language language);
    void accept(Language language);

    std::vector<Ref<LanguageSelectionSlotView>> selectionSlots;
    bool m_isInitialized = false;
};

} // namespace quorvel
