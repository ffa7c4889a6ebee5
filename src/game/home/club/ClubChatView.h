#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <deque>

namespace quorvel {

class ClubsChatRenderer;
class ScrollViewHelper;
struct vOClubChatData;

/// The list of the club's messages. It follows new ones once the player has joined in.
class ClubChatView : public Component {
public:
    /// The chat grows for as long as the game runs, so only its latest messages get rows.
    static constexpr std::size_t maxRows = 100;

    /// Builds the rows afresh and keeps their ages up to date while it is on screen.
    void Show();

protected:
    void bind(Binder& scene) override;

private:
    void OnAddChat();
    void DidAddChat(const vOClubChatData& chatData);
    void InstantiateChat(const vOClubChatData& chatData);
    enum class RowPlace { AboveTheOthers, BelowTheOthers };
    Ref<ClubsChatRenderer> makeRow(const vOClubChatData& chatData, RowPlace place);
    /// Enough of the newest rows to fill the view, whatever their kinds.
    std::size_t rowsToFillView() const;
    /// Makes the rows of the messages from `first` up to `end`, the newest first, each above the others.
    Routine fillOlderRows(std::size_t first, std::size_t end);
    void keepLatestRows(std::size_t count);
    Routine tick();

    Template m_sourceRendererChatOwn;
    Template m_sourceRendererChatOthers;
    Template m_sourceRendererNotification;
    Template m_sourceRendererWarning;
    Ref<SceneObject> m_container;
    Ref<ScrollViewHelper> m_scrollView;

    std::deque<Ref<ClubsChatRenderer>> m_chatItems;
};

} // namespace quorvel
