#pragma once

#include "base/Action.h"

#include <optional>
#include <string>

namespace tindral {

struct GameServiceUser {
    /// A credential: never log it.
    std::string id;
    std::string name;
};

/// The phone's game service. A desktop has none, so every sign-in fails unless a test provides an account.
class GameService {
public:
    enum class Prompt { Silent, Dialog };

    static GameService& instance();

    /// Answers in a later frame.
    void authenticate(Prompt prompt, Action<bool> answer);
    /// Absent until a sign-in has succeeded.
    const std::optional<GameServiceUser>& localUser() const { return m_localUser; }

    /// For tests: the account that signs in, given at least that prompt.
    void provideAccount(GameServiceUser user, Prompt needs);

private:
    std::optional<GameServiceUser> m_account;
    Prompt m_needs = Prompt::Silent;
    std::optional<GameServiceUser> m_localUser;
};

} // namespace tindral
