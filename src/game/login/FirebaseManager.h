#pragma once

#include "game/login/QuorvelGoogleProvider.h"

namespace quorvel {

/// Signs the player in through the browser, by OpenID Connect, and then logs in.
class FirebaseManager : public Tracked {
public:
    static FirebaseManager& getFirebaseManager();

    /// Abandons a sign-in that is under way.
    void signInWithGoogle();
    /// Where the browser must come back to; 0 while no sign-in waits for it.
    std::uint16_t listenerPort() const { return m_listener ? m_listener->port() : 0; }

private:
    void redirectReceived(const RedirectParameters& parameters);
    Task loginCompleted(std::string code);

    std::unique_ptr<QuorvelGoogleProvider> m_provider;
    std::unique_ptr<RedirectListener> m_listener;
    Task m_step;
};

} // namespace quorvel
