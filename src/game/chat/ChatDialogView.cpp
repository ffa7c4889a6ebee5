/*
 * Keeps typed lines in one growing string and shows the whole of it after each addition.
 */
#include "game/chat/ChatDialogView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(ChatDialogView);

void ChatDialogView::bind(Binder& scene) {
    scene.field("m_inputText", m_inputText);
    scene.field("scrollRect", scrollRect);
    scene.field("m_lines", m_lines);
    scene.handler("OnSendMessage", &ChatDialogView::OnSendMessage);
    scene.handler("ExitChatDialog", &ChatDialogView::ExitChatDialog);
}

void ChatDialogView::AddText(std::string_view message) {
    // Every message ends in a newline, so an empty one still adds a blank line; earlier text is
    // never trimmed.
    m_stringTrail.append(message).append("\n");
    m_lines->setPlainText(m_stringTrail);
    scrollRect->setVerticalPosition(0);
}

void ChatDialogView::OnSendMessage() {
    AddText(m_inputText->text());
    m_inputText->setText("");
}

} // namespace quorvel
