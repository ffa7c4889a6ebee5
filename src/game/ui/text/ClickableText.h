#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace quorvel {

/// Reports clicks on the legal links in the text of its own object, which needs `hit: true`.
class ClickableText : public Component, public PressListener {
public:
    void onClick(const PointerEvent& event) override;

    Event<> ClickedPrivacyPolicy;
    Event<> ClickedTermsOfServices;

protected:
    void bind(Binder& scene) override;

private:
    /// A link counts only when one of these contains its id.
    std::vector<std::string> linkTextList;
};

} // namespace quorvel
