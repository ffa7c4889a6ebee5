#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

/// Reports the id of any link that is clicked in a text. Its object needs `hit: true`.
class HyperlinkTMPro : public Component, public PressListener {
public:
    void onClick(const PointerEvent& event) override;

    Event<std::string> ClickedHyperLink;

protected:
    void bind(Binder& scene) override;

private:
    Ref<Text> m_text;
};

} // namespace quorvel
