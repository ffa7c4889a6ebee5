/*
 * Dresses each side's cue and its shadow in the same sprite and moves them by animator triggers.
 */
#include "game/matchmaking/MatchMakingCueView.h"

#include "engine/scene/Binder.h"
#include "game/model/content/CueListImageResource.h"

namespace quorvel {

REGISTER_COMPONENT(MatchMakingCueView);

namespace {

constexpr int introDelay = 300;

// An unknown id, or a cue without a sprite, falls back to the default cue; if that is missing too,
// the sprite is empty.
Sprite cueSprite(std::int64_t cueId) {
    using Database = CueListImageResource::Database;
    const auto* cue = Database::GetCueByBundleId(cueId);
    if (!cue || !cue->GetCueSprite())
        cue = Database::GetCueByDisplayName("Default Cue");
    return cue ? cue->GetCueSprite() : Sprite();
}

} // namespace

void MatchMakingCueView::bind(Binder& scene) {
    scene.field("m_playerAnimator", m_player.animator);
    scene.field("m_cuePlayer", m_player.cue);
    scene.field("m_cuePlayerShadow", m_player.shadow);
    scene.field("m_opponentAnimator", m_opponent.animator);
    scene.field("m_cueOpponent", m_opponent.cue);
    scene.field("m_cueOpponentShadow", m_opponent.shadow);
}

void MatchMakingCueView::Side::trigger(std::string_view move) const {
    // The move and the side make up the trigger's name: "exit" for the opponent gives
    // "exit_opponent_cue".
    animator->setTrigger(fmt::format("{}_{}_cue", move, owner));
}

void MatchMakingCueView::HideAllAnimations() const {
    m_player.trigger("hide");
    m_opponent.trigger("hide");
}

// The side is taken by value, so the coroutine holds its own references across the delay.
Task MatchMakingCueView::show(Side side, std::int64_t cueId) {
    side.cue->setSprite(cueSprite(cueId));
    side.shadow->setSprite(side.cue->sprite());
    co_await delay(introDelay);
    side.trigger("intro");
}

} // namespace quorvel
