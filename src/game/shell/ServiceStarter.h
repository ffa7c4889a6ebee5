#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class FTUEApplicationView;

/// Starts the lasting services as the application scene wakes, ahead of every view in it.
class ServiceStarter : public Component {
public:
    int priority() const override { return -100; }

protected:
    void bind(Binder& scene) override;
    void onWake() override;

private:
    Ref<FTUEApplicationView> m_ftueAppView;
};

} // namespace quorvel
