/*
 * Shows the latest chat messages as rows built from one template per kind. `Show` makes the newest
 * rows at once and leaves the older ones to a routine, while another routine refreshes the ages
 * each second. Sending a message subscribes the view to the manager, whose event then adds rows
 * one at a time. `m_chatItems` mirrors the order on screen, oldest in front, so trimming takes
 * from the front.
 */
#include "game/home/club/ClubChatView.h"

#include "base/Clock.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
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
    const std::size_t count = ClubsChatManager::Instance().GetChatList().size();
    const std::size_t first = count - std::min(count, maxRows);
    // The newest rows fill the view at once; the older ones above them, out of sight at the bottom of the scroll,
    // follow a few a frame.
    const std::size_t shownAtOnce = rowsToFillView();
    // With 250 messages and a view 680 high, `first` is 150 and `shownAtOnce` is 12, so `older` is
    // 238: messages 238 to 249 get their rows now, and 150 to 237 later.
    const std::size_t older = count - std::min(count - first, shownAtOnce);
    for (std::size_t index = older; index < count; ++index)
        InstantiateChat(ClubsChatManager::Instance().GetChatList()[index]);

    // Routines left from an earlier call would tick twice or go on filling with old indices.
    stopRoutines();
    startRoutine(tick());
    if (older > first)
        startRoutine(fillOlderRows(first, older));
    m_scrollView->ScrollToBottom(0);
}

std::size_t ClubChatView::rowsToFillView() const {
    // The lowest row is a notice's; the view always gets at least a screenful of them.
    constexpr float lowestRow = 52 + 16;
    return 2 + static_cast<std::size_t>(std::max(0.0F, m_scrollView->object()->height()) / lowestRow);
}

Routine ClubChatView::fillOlderRows(std::size_t first, std::size_t end) {
    constexpr std::size_t rowsPerFrame = 8;
    const Ref<ScrollView> scroll = m_scrollView->GetScrollRect();
    while (end > first) {
        co_await nextFrame();
        // Read before the new rows change the scroll range, so that a player who is dragging or
        // has scrolled up is not pulled back down.
        const bool atBottom =
            scroll && !scroll->isDragging() && (scroll->range().y <= 0 || scroll->verticalPosition() < 0.01F);
        // `stop` never falls below `first`: from 238 down to 150, eleven frames take eight
        // messages each.
        for (const std::size_t stop = end - std::min(end - first, rowsPerFrame); end > stop;) {
            --end;
            const Ref<ClubsChatRenderer> row =
                makeRow(ClubsChatManager::Instance().GetChatList()[end], RowPlace::AboveTheOthers);
            if (row)
                row->object()->setSiblingIndex(0);
        }
        if (atBottom)
            m_scrollView->ScrollToBottom(0);
    }
    // Messages that came meanwhile pushed the oldest out.
    keepLatestRows(maxRows);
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
    // Subscribed before sending, so the player's own message comes back through `DidAddChat`;
    // `addUnique` keeps a second call from adding each row twice.
    chat.OnClubChatReceivedAdd.addUnique(this, &ClubChatView::DidAddChat);
    chat.SendClubChat(UserProfileManager::getUserProfileManager().getUserProfileID(),
                      Localization::translate("CLUB_YOU"), Localization::translate("CLUB_GREETING"),
                      nameOf(ClubChatRole::Member));
}

void ClubChatView::DidAddChat(const vOClubChatData& chatData) {
    constexpr float scrollSeconds = 0.2F;
    // The manager has stored the message already, and the next `Show` builds its rows from that
    // list.
    if (!isActiveInHierarchy())
        return;
    InstantiateChat(chatData);
    keepLatestRows(maxRows);
    m_scrollView->ScrollToBottom(scrollSeconds);
}

void ClubChatView::InstantiateChat(const vOClubChatData& chatData) {
    makeRow(chatData, RowPlace::BelowTheOthers);
}

Ref<ClubsChatRenderer> ClubChatView::makeRow(const vOClubChatData& chatData, RowPlace place) {
    const std::array templates{Template{}, m_sourceRendererChatOwn, m_sourceRendererChatOthers,
                               m_sourceRendererNotification, m_sourceRendererWarning};
    // The kind's number is the index, so the order of the array must match the enum. Number 0 has
    // an empty template and gets no row; a number past the last throws.
    const Template& row = templates.at(static_cast<std::size_t>(chatData.ClubChatType));
    if (!row)
        return {};
    const Ref<ClubsChatRenderer> made = row.instantiate<ClubsChatRenderer>(m_container);
    made->SetClubChatData(chatData);
    if (place == RowPlace::AboveTheOthers)
        m_chatItems.push_front(made);
    else
        m_chatItems.push_back(made);
    return made;
}

void ClubChatView::keepLatestRows(std::size_t count) {
    for (; m_chatItems.size() > count; m_chatItems.pop_front()) {
        m_chatItems.front()->object()->destroy();
    }
}

} // namespace quorvel
