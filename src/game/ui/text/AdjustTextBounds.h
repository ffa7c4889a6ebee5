#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

/// Sizes a label to its text, about its pivot, and follows the text's width as it changes.
class AdjustTextBounds : public Component {
public:
    void UpdateTextBounds();
    /// Keeps the height that the label started with.
    void UpdateXTextBounds();
    /// Whether the text is as wide as it was at the start.
    bool IsTextResizeDone() const;

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onUpdate() override;

private:
    Ref<Text> label() const;

    /// By default the text of the own object.
    Ref<Text> textMeshPro;
    std::optional<float> origTextSizeY;
    Vec2 textSize;
    std::string previousText;
};

} // namespace quorvel
