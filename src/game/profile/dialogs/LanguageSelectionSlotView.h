// One language of the language list, highlighted while it is the chosen one.
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/model/tools/Language.h"

namespace quorvel {

class LanguageSelectionSlotView : public Component {
public:
    void ClickedSelect() { DidSelect(m_language); }
    bool Select() const { return m_selected; }
    void SetSelect(bool selected);
    void SetCurrentSelection() { SetSelect(true); }
    void SetRendererState(bool selected);
    Language language() const { return m_language; }

    Event<Language> DidSelect;

protected:
    void bind(Binder& scene) override;

private:
    Language m_language = Language::English;
    bool m_selected = false;
};

} // namespace quorvel
