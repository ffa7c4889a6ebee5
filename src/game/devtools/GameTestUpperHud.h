// Runs the two players' turn timers against each other for ever, so that their look and sound can be judged.
#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class PlayerView;

class GameTestUpperHud : public Component {
protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    Ref<PlayerView> m_player;
    Ref<PlayerView> m_opponent;
    float seconds = 30;
};

} // namespace quorvel
