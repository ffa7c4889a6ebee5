/*
 * Fills one chat row from a message record and keeps that record, so that the age shown beside the
 * role can be refreshed later without handing over the message again.
 */
#include "game/home/club/ClubsChatRenderer.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

REGISTER_COMPONENT(ClubsChatRenderer);

void ClubsChatRenderer::bind(Binder& scene) {
    // These two may be missing from a row's layout, so each use checks them for null; the message
    // text is used unchecked.
    scene.optional("m_userNameInfo", m_userNameInfo);
    scene.optional("m_timestampInfo", m_timestampInfo);
    scene.field("m_messageInfo", m_messageInfo);
}

void ClubsChatRenderer::SetClubChatData(vOClubChatData data) {
    m_data = std::move(data);
    if (m_userNameInfo)
        m_userNameInfo->setPlainText(m_data.UserName);
    m_messageInfo->setPlainText(m_data.Message);
    UpdateTime(Clock::utcMillis());
}

void ClubsChatRenderer::UpdateTime(std::int64_t nowMs) {
    if (!m_timestampInfo)
        return;
    const std::string ago = QuorvelTools::FormatAgo(m_data.Timestamp, nowMs);
    // An empty age leaves the role alone, without a trailing dash.
    m_timestampInfo->setPlainText(ago.empty() ? m_data.Role : m_data.Role + " - " + ago);
}

} // namespace quorvel
