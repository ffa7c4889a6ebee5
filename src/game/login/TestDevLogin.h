#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Button;
}

namespace quorvel {

/// A developer's panel for the login screen, whose buttons log in as the device's guest. They start hidden.
class TestDevLogin : public Component {
protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    std::vector<Ref<Button>> m_devButtons;
};

} // namespace quorvel
