#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <cstdint>

namespace tindral {
class ScrollView;
}

namespace quorvel {

class InGameCueView;

/// A card for each owned cue; using one equips it. The cards exist only while the panel shows.
class InGameCueListPanelView : public Component {
public:
    void Show();
    void Hide();
    /// Orders the cards by level, the highest first and then by turns the other way.
    void ClickedByLevel();

    /// A card's button has equipped its cue.
    Event<> ClickedUse;

protected:
    void bind(Binder& scene) override;

private:
    void PopulateList();
    void EmptyContainer();
    void OnClickedUseCard(std::int64_t id);
    /// False when no card has that cue.
    bool equip(std::int64_t id) const;

    Ref<ScrollView> m_scroller;
    Template cueCardRef;

    /// In the order of the inventory.
    std::vector<Ref<InGameCueView>> m_cardList;
    bool m_highestFirst = false;
};

} // namespace quorvel
