#include "game/home/club/ClubChatView.h"

#include "base/Clock.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Binder.h"
#include "game/home/club/ClubsChatManager.h"
#include "game/home/club/ClubsChatRenderer.h"
#include "game/model/player/UserProfileManager.h"
#include "game/ui/scroll/ScrollViewHelper.h"

#include <span>

namespace quorvel {

REGISTER_COMPONENT(ClubChatView);

void ClubChatView::bind(Binder& scene) {
    scene.field("m_sourceRendererChatOwn", m_sourceRendererChatOwn);
    scene.field("m_sourceRendererChatOthers", m_sourceRendererChatOthers);
    scene.field("m_sourceRendererNotification", m_sourceRendererNotification);
    scene.field("m_sourceRendererWarning", m_sourceRendererWarning);
    scene.field("m_container", m_container);
    scene.field("m_scrollView", m_scrollView);
    scene.handler("OnAddChat", &ClubChatView::OnAddChat);
}

void ClubChatView::Show() {
    keepLatestRows(0);
    const std::span messages = ClubsChatManager::Instance().GetChatList();
    for (const vOClubChatData& message : messages.last(std::min(messages.size(), maxRows)))
        InstantiateChat(message);

    stopRoutines();
    startRoutine(tick());
    m_scrollView->ScrollToBottom(0);
}

Routine ClubChatView::tick() {
    while (true) {
        co_await delaySeconds(1);
        for (const auto& row : m_chatItems)
            row->UpdateTime(Clock::utcMillis());
    }
}

void ClubChatView::OnAddChat() {
    ClubsChatManager& chat = ClubsChatManager::Instance();
    chat.OnClubChatReceivedAdd.addUnique(this, &ClubChatView::DidAddChat);
    chat.SendClubChat(UserProfileManager::getUserProfileManager().getUserProfileID(),
                      Localization::translate("CLUB_YOU"), Localization::translate("CLUB_GREETING"),
                      nameOf(ClubChatRole::Member));
}

void ClubChatView::DidAddChat(const vOClubChatData& chatData) {
    constexpr float scrollSeconds = 0.2F;
    if (!isActiveInHierarchy())
        return;
    InstantiateChat(chatData);
    keepLatestRows(maxRows);
    m_scrollView->ScrollToBottom(scrollSeconds);
}

void ClubChatView::InstantiateChat(const vOClubChatData& chatData) {
    const std::array templates{Template{}, m_sourceRendererChatOwn, m_sourceRendererChatOthers,
                               m_sourceRendererNotification, m_sourceRendererWarning};
    if (const Template& row = templates.at(static_cast<std::size_t>(chatData.ClubChatType)))
        m_chatItems.emplace_back(row.instantiate<ClubsChatRenderer>(m_container))->SetClubChatData(chatData);
}

void ClubChatView::keepLatestRows(std::size_t count) {
    for (; m_chatItems.size() > count; m_chatItems.pop_front()) {
        m_chatItems.front()->object()->destroy();
    }
}

} // namespace quorvel
