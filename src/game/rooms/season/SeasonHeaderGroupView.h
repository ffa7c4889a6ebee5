#pragma once

#include "engine/scene/Component.h"
#include "game/model/rooms/SeasonRoomID.h"

namespace tindral {
class Text;
}

namespace quorvel {

/// One season's logo and clock in the header. The template stretches the clock's ground to its text.
class SeasonHeaderGroupView : public Component {
public:
    SeasonRoomID GetSeasonRoomId() const { return m_seasonRoomID; }
    void UpdateDetails(std::string_view timeDisplay);

protected:
    void bind(Binder& scene) override;

private:
    SeasonRoomID m_seasonRoomID = SeasonRoomID::None;
    Ref<Text> m_seasonRoomTimerText;
};

} // namespace quorvel
