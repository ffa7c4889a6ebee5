#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Holds its object in the middle of the screen, wherever its parent goes.
class CenterChild : public Component {
public:
    void CenterIt() { object()->setWorldPosition({}); }

    bool m_lockAtCenter = false;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;
};

} // namespace quorvel
