#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace quorvel {

/// The two players' cues on the matchmaking screen, which slide in, cross and fly out.
class MatchMakingCueView : public Component {
public:
    Task ShowPlayerCue(std::int64_t cueId) { return show(m_player, cueId); }
    Task ShowOpponentCue(std::int64_t cueId) { return show(m_opponent, cueId); }
    void ExitPlayerCue() const { m_player.trigger("exit"); }
    void ExitOpponentCue() const { m_opponent.trigger("exit"); }
    void HideAllAnimations() const;

protected:
    void bind(Binder& scene) override;

private:
    struct Side {
        void trigger(std::string_view move) const;

        std::string_view owner;
        Ref<Animator> animator;
        Ref<Image> cue;
        Ref<Image> shadow;
    };

    Task show(Side side, std::int64_t cueId);

    Side m_player{"player"};
    Side m_opponent{"opponent"};
};

} // namespace quorvel
