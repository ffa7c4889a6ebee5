/*
 * Ties the cue list to the tab's showing and hiding, and writes how many cues are found. The text
 * is computed afresh at each showing, from the inventory's owned count and a catalogue count that
 * leaves out two fixed ids.
 */
#include "game/cues/list/CueScreenView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/cues/list/ButtonsAndListPanelViewCue.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/cues/Inventory.h"
#include "game/model/shop/ProductProvider.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(CueScreenView);

namespace {
// The default cue, and one that the catalogue lists but no player can find.
constexpr std::int64_t uncounted[] = {301, 102};
} // namespace

void CueScreenView::bind(Binder& scene) {
    scene.field("m_discoveredText", m_discoveredText);
    scene.field("m_panelView", m_panelView);
}

int CueScreenView::GetTotalCues() {
    const auto& cues = ProductProvider::getProductProvider().getCues();
    // A catalogue of 40 cues that holds both uncounted ids gives 38.
    return static_cast<int>(std::ranges::count_if(
        cues, [](const auto& cue) { return std::ranges::find(uncounted, cue.cueID) == std::end(uncounted); }));
}

void CueScreenView::onShow() {
    m_panelView->Show();
    // Set right away, without waiting for the cards, because the count comes from the inventory.
    UpdateDiscoverdInfo(Inventory::getInventory().getOwnedCues(), GetTotalCues());
}

void CueScreenView::onHide() {
    m_panelView->Hide();
}

void CueScreenView::UpdateDiscoverdInfo(int value, int total) const {
    // Tested before the total, so 0 of 38 clears the text instead of showing a zero.
    if (value <= 0) {
        m_discoveredText->setText("");
        return;
    }
    const std::string label = MessagesConfig::MSG_CUES_DISCOVERED();
    m_discoveredText->setText(
        total <= 0 ? fmt::format("<color=#7c6ace>{} </color> <color=#FFFFFF> {} </color>", label, value)
                   : fmt::format("<color=#7c6ace>{} </color> <color=#FFFFFF> {} / {}</color>", label, value, total));
}

} // namespace quorvel
