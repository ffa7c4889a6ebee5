/*
 * Passes the turn back and forth for as long as the scene runs: the end of one countdown starts
 * the other, beginning with the player's.
 */
#include "game/devtools/GameTestUpperHud.h"

#include "engine/scene/Binder.h"
#include "game/hud/players/PlayerView.h"

namespace quorvel {

REGISTER_COMPONENT(GameTestUpperHud);

void GameTestUpperHud::bind(Binder& scene) {
    scene.field("m_player", m_player);
    scene.field("m_opponent", m_opponent);
    scene.field("seconds", seconds);
}

void GameTestUpperHud::onStart() {
    m_opponent->SleepPassive();
    m_player->SleepActive();
    CountdownPlayer& player = m_player->GetTimer();
    CountdownPlayer& opponent = m_opponent->GetTimer();
    // Both handlers are added before the first countdown starts, so its end already finds a
    // successor.
    player.OnTimerDone.add(this, [this, &opponent] { opponent.StartCountdown(seconds); });
    opponent.OnTimerDone.add(this, [this, &player] { player.StartCountdown(seconds); });
    player.StartCountdown(seconds);
}

} // namespace quorvel
