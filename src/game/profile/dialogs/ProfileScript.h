// The older profile panel: the own name, level, progress and the games of both kinds.
#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Slider;
class Text;
} // namespace tindral

namespace quorvel {

class ProfileScript : public Component {
protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    Ref<Text> userName;
    Ref<Text> level;
    Ref<Text> eightBallWins;
    Ref<Text> eightBallLoss;
    Ref<Text> eightBallStreak;
    Ref<Text> nineBallWins;
    Ref<Text> nineBallLoss;
    Ref<Text> nineBallStreak;
    Ref<Slider> progression;
};

} // namespace quorvel
