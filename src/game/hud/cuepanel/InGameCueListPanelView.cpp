/*
 * Builds a card for each owned cue when the panel shows and destroys the cards when it hides. A
 * card's click comes back with the cue's id; equip then marks the matching card, makes its cue the
 * equipped one in the inventory and lets ClickedUse tell the overlay. Sorting moves only the cards
 * in the scene, not the list behind them.
 */
#include "game/hud/cuepanel/InGameCueListPanelView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/hud/cuepanel/InGameCueView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/Inventory.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {
namespace {

// The card gets plain values for drawing, and also the cue itself, which equip needs later. Power,
// accuracy and spin lose their fractions here.
vOInGameCueCardData cardDataOf(const InventoryCuePtr& cue) {
    vOInGameCueCardData data;
    data.Id = cue->getCueID();
    data.InventoryCue = cue;
    data.CardName = cue->getDisplayName();
    data.Level = cue->getLevel();
    data.Type = static_cast<int>(cue->getRarity());
    data.Progress = cue->getCueCards();
    data.NextRequirement = cue->getCueCardsNeeded();
    data.Pcolor = QuorvelTools::TransposeColor(Cue::getColor(0, cue->getRarity()));
    data.Scolor = QuorvelTools::TransposeColor(Cue::getColor(1, cue->getRarity()));
    data.PropPower = static_cast<int>(cue->getPower());
    data.PropAim = static_cast<int>(cue->getAccuracy());
    data.PropSpin = static_cast<int>(cue->getSpin());
    return data;
}

} // namespace

REGISTER_COMPONENT(InGameCueListPanelView);

void InGameCueListPanelView::bind(Binder& scene) {
    scene.field("m_scroller", m_scroller);
    scene.field("cueCardRef", cueCardRef);
    scene.handler("ClickedByLevel", &InGameCueListPanelView::ClickedByLevel);
}

void InGameCueListPanelView::Show() {
    setActive(true);
    PopulateList();
    // Comes after the list is filled, so that the new cards are shown from the start.
    m_scroller->setHorizontalPosition(0);
}

void InGameCueListPanelView::Hide() {
    setActive(false);
    EmptyContainer();
}

void InGameCueListPanelView::PopulateList() {
    // Lets Show run twice in a row without doubling the cards.
    EmptyContainer();
    const Inventory& inventory = Inventory::getInventory();
    applicationModel().CueProductList = inventory.getCuesOwned();
    for (const InventoryCuePtr& cue : inventory.getCuesOwned()) {
        const auto card = cueCardRef.instantiate<InGameCueView>(m_scroller->content());
        card->SetCueData(cardDataOf(cue));
        card->ClickedUse.add(this, &InGameCueListPanelView::OnClickedUseCard);
        m_cardList.push_back(card);
    }
    // Marks the current cue's card by the same path as a click, but without raising ClickedUse, so
    // the overlay stays open. The inventory must have an equipped cue, as the result is used
    // unchecked.
    equip(inventory.getEquippedCue()->getCueID());
}

void InGameCueListPanelView::EmptyContainer() {
    // The list is emptied before the first card goes, so m_cardList holds no card that is being
    // destroyed.
    for (const auto& card : std::exchange(m_cardList, {})) {
        card->object()->destroy();
    }
}

void InGameCueListPanelView::OnClickedUseCard(std::int64_t id) {
    if (equip(id))
        ClickedUse();
}

bool InGameCueListPanelView::equip(std::int64_t id) const {
    bool found = false;
    for (const auto& card : m_cardList) {
        // Runs for each card and not just the match, since this is also what clears the mark on
        // the card used before.
        card->SetIsSelected(card->CueData().Id == id);
        if (!card->IsSelected())
            continue;
        Inventory::getInventory().setEquippedCue(card->CueData().InventoryCue);
        AnalyticsManager::Instance().GameClickChangeCue(std::to_string(id));
        found = true;
    }
    return found;
}

void InGameCueListPanelView::ClickedByLevel() {
    m_highestFirst = !m_highestFirst;
    // A copy is sorted so that m_cardList keeps the inventory's order. As the sort is stable, cues
    // of equal level stay in that order both ways: levels 2, 5, 2 become 5, 2, 2 and on the next
    // click 2, 2, 5.
    auto cards = m_cardList;
    std::ranges::stable_sort(cards, [this](const auto& first, const auto& second) {
        const int left = first->CueData().Level;
        const int right = second->CueData().Level;
        return m_highestFirst ? left > right : left < right;
    });
    // Moving each card to the end in turn leaves them all in sorted order.
    for (const auto& card : cards)
        card->object()->setAsLastSibling();
    m_scroller->setHorizontalPosition(0);
}

} // namespace quorvel
