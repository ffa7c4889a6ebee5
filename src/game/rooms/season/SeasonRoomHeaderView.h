#pragma once

#include "engine/scene/Component.h"
#include "game/model/rooms/SeasonRoomID.h"
#include "game/model/signals/Signals.h"

namespace quorvel {

class SeasonHeaderGroupView;

/// The top bar's season logo, with a clock that runs to the season's start and then to its end.
class SeasonRoomHeaderView : public Component {
public:
    /// It stays away while there is no season room to advertise.
    void Show();
    void Hide();
    void UpdateSeasonRoomId();

protected:
    void bind(Binder& scene) override;
    void onUpdate() override { ComputeTime(); }

private:
    void EvaluateSeasonRoom();
    void ComputeTime();
    void OnReceiveLocalSignal(const LocalSignal& signal);

    Ref<SceneObject> m_container;
    std::vector<Ref<SeasonHeaderGroupView>> m_seasonHeaderGroupViews;
    Ref<SeasonHeaderGroupView> m_activeHeaderGroup;
    SeasonRoomID m_seasonRoomID = SeasonRoomID::None;
    bool m_onDisplay = false;
};

} // namespace quorvel
