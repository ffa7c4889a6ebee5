#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RichText.h"

namespace tindral {

/// A text on an object, in the markup of `richText`: a `Label` in QML. Any string is safe to set.
/// Font, alignment and wrapping are properties of the label (`object()->set("fontSize", 50)`).
class Text : public Component {
public:
    const std::string& text() const { return m_text; }
    void setText(std::string_view text);
    /// Shows brackets as they stand: for what players wrote.
    void setPlainText(std::string_view text) { setText(richText::escape(text)); }
    /// Shows a term, and follows the language until a text is set.
    void setTerm(std::string_view term);

    Color color() const { return object()->get("color").color(); }
    void setColor(Color color) { object()->set("color", color); }
    void setAlpha(float alpha) { setColor(color().withAlpha(alpha)); }

    /// The room that the text wants at its full font size; when it wraps, the height is for the present width.
    Vec2 preferredSize() const;
    /// The value of the `<link=..>` at a world point; empty when there is none.
    std::string linkAt(Vec2 worldPosition) const;
    /// Writes the letters in another family of fonts.
    void setFontFamily(std::string_view family);
    /// Centres the letters across and down.
    void centerLetters();

protected:
    void bind(Binder& scene) override;
    void onEnable() override;
    void onDisable() override;

private:
    void refresh();
    void languageChanged();
    std::string currentText() const;
    /// Hands the text to the label.
    void show() const;

    std::string m_text;
    /// The label still shows the words of the language before.
    mutable bool m_shownStale = false;
};

} // namespace tindral
