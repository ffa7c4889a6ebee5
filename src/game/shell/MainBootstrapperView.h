#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// The composition root: creates the models, which must be listening before the first reply, and the connection.
///
/// The configuration file can ask for `"IS_DEMO": true`, which skips the login screen, and for `"offline": true`,
/// which plays against a lounge without a server.
class MainBootstrapperView : public Component {
public:
    int priority() const override { return -100; }

protected:
    void onStart() override;

private:
    static void createModels();
    static void createConnection();
};

} // namespace quorvel
