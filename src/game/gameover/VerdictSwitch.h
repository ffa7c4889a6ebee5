#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Lets a clip switch its object on or off, for what code switches too: the verdict of the result overlay.
class VerdictSwitch : public Component {
public:
    void Activate() { setActive(true); }
    void Deactivate() { setActive(false); }

protected:
    void bind(Binder& scene) override;
};

} // namespace quorvel
