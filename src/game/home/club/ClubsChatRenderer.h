#pragma once

#include "engine/scene/Component.h"
#include "game/model/records/vOClubChatData.h"

namespace tindral {
class Text;
}

namespace quorvel {

/// One row of the club chat. The rows of notices have neither a name nor a time.
class ClubsChatRenderer : public Component {
public:
    void SetClubChatData(vOClubChatData data);
    void UpdateTime(std::int64_t nowMs);

protected:
    void bind(Binder& scene) override;

private:
    Ref<Text> m_userNameInfo;
    Ref<Text> m_timestampInfo;
    Ref<Text> m_messageInfo;
    vOClubChatData m_data;
};

} // namespace quorvel
