#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class LeaderboardView;

/// The panel beside the rooms carousel that holds the player's league bracket.
class EventsPanelHomeView : public Component {
public:
    Task Show(int delayTime = 0);
    Task Hide(int delayTime = 0);
    /// Keeps the panel alive out of sight while the tutorial runs, so that its slots can be measured.
    Task HideOnFTUE();

    const Ref<LeaderboardView>& leaderboard() const { return m_leaderboardView; }

protected:
    void bind(Binder& scene) override;
    void onWake() override;

private:
    void setLeaderboardOpacity(float opacity) const;

    Ref<LeaderboardView> m_leaderboardView;
    /// Where the tutorial found the leaderboard; zero until then.
    Vec2 m_origPosition;
};

} // namespace quorvel
