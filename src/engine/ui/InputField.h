#pragma once

#include "engine/ui/Control.h"

namespace tindral {

/// One line of text that the player types: `Editable` in QML.
class InputField : public Control {
public:
    std::string text() const { return object()->get("text").text(); }
    void setText(std::string_view text) { object()->set("text", text); }
    void setCharacterLimit(int limit) { object()->set("maximumLength", limit); }
    void focus() { object()->invoke("beginEditing"); }

    /// Whether the player or the code changed it.
    Event<std::string> changed;
    /// The return key.
    Event<std::string> submitted;
    Event<std::string> editingEnded;

    void onClick(const PointerEvent& event) override;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    void raiseChanged() { changed(text()); }
    void raiseSubmitted() { submitted(text()); }
    void raiseEditingEnded() { editingEnded(text()); }
};

} // namespace tindral
