/*
 * Switches the look of the match between two sets. Each set goes through dressTable, which takes
 * the table's pictures from the cache by family and changes the cue, and then through dressHud,
 * which changes the panels. The sets themselves are fields bound from the scene.
 */
#include "game/match/table/TableSkinHandler.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "game/match/assets/TableCache.h"
#include "game/match/controls/CueScript.h"
#include "game/match/table/TableView.h"
#include "game/model/config/StartupFeatureConfiguration.h"

namespace quorvel {

REGISTER_COMPONENT(TableSkinHandler);

void TableSkinHandler::bind(Binder& scene) {
    scene.field("m_tableView", m_tableView);
    scene.field("m_cueScript", m_cueScript);
    scene.field("m_defaultFamily", m_defaultFamily);
    scene.field("m_dragonFamily", m_dragonFamily);
    scene.field("m_cDefaultCue", m_cDefaultCue);
    scene.field("m_cDragonCue", m_cDragonCue);
    scene.optional("m_player1_bg", m_player1_bg);
    scene.optional("m_player2_bg", m_player2_bg);
    scene.optional("m_pot_bg", m_pot_bg);
    scene.optional("m_blackOverlayTop", m_blackOverlayTop);
    scene.field("m_defaultPlayerBg", m_defaultPlayerBg);
    scene.field("m_defaultPotBg", m_defaultPotBg);
    scene.field("m_dragonPlayerBg", m_dragonPlayerBg);
    scene.field("m_dragonPotBg", m_dragonPotBg);
}

void TableSkinHandler::onUpdate() {
    // Only the keys depend on this setting; the public setters work without it.
    if (!features().m_developerKeys)
        return;
    if (Input::wasKeyPressed("F1"))
        setDefaultTable();
    // If both keys are pressed in the same frame, the dragon set comes last and stays.
    if (Input::wasKeyPressed("F2"))
        setDragonTable();
}

void TableSkinHandler::setDefaultTable() const {
    dressTable(m_defaultFamily, m_cDefaultCue);
    setDefaultUI();
}

void TableSkinHandler::setDragonTable() const {
    dressTable(m_dragonFamily, m_cDragonCue);
    setDragonUI();
}

// The family must be one that the cache can deliver, because the result is dereferenced at once.
void TableSkinHandler::dressTable(int family, const Sprite& cue) const {
    m_tableView->applySkin(*TableCache::getTableCache().getTable(family));
    m_cueScript->updateCueGraphics(cue);
}

// Both players share one picture. Each panel is tested by itself, so a HUD may have some of them
// and not others.
void TableSkinHandler::dressHud(const Sprite& player, const Sprite& pot, bool overlay) const {
    for (const Ref<Image>& panel : {m_player1_bg, m_player2_bg})
        if (panel)
            panel->setSprite(player);
    if (m_pot_bg)
        m_pot_bg->setSprite(pot);
    setActiveIfPresent(m_blackOverlayTop, overlay);
}

} // namespace quorvel
