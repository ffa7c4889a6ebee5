#pragma once

#include "engine/scene/Component.h"
#include "game/model/signals/Navigation.h"

namespace quorvel {

/// Says where a toggle navigates to.
class NavigationIdWrapper : public Component {
public:
    NavigationButtonId NavigationId() const { return m_navigationId; }

protected:
    void bind(Binder& scene) override;

private:
    NavigationButtonId m_navigationId = NavigationButtonId::None;
};

} // namespace quorvel
