/*
 * Signs the player in with an account provided beforehand, which is examined when the posted call
 * runs, not when `authenticate` is called.
 */
#include "platform/signin/GameService.h"

#include "base/Instances.h"
#include "base/Scheduler.h"

namespace tindral {

GameService& GameService::instance() {
    return instanceOf<GameService>();
}

void GameService::authenticate(Prompt prompt, Action<bool> answer) {
    Scheduler::post([this, prompt, answer = std::move(answer)] {
        // A prompt below `m_needs` leaves an earlier sign-in standing, so the answer may still be
        // true.
        if (m_account && prompt >= m_needs)
            m_localUser = m_account;
        answer(m_localUser.has_value());
    });
}

void GameService::provideAccount(GameServiceUser user, Prompt needs) {
    m_account = std::move(user);
    m_needs = needs;
}

} // namespace tindral
