#pragma once

#include "engine/ui/Image.h"

namespace quorvel {

class CueScript;
class TableView;

/// The developer keys F1 and F2, which dress table, cue and HUD in the default or the dragon set.
class TableSkinHandler : public Component {
public:
    void setDefaultTable() const;
    void setDragonTable() const;
    void setDefaultUI() const { dressHud(m_defaultPlayerBg, m_defaultPotBg, false); }
    void setDragonUI() const { dressHud(m_dragonPlayerBg, m_dragonPotBg, true); }

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    void dressTable(int family, const Sprite& cue) const;
    void dressHud(const Sprite& player, const Sprite& pot, bool overlay) const;

    Ref<TableView> m_tableView;
    Ref<CueScript> m_cueScript;
    int m_defaultFamily = 0;
    int m_dragonFamily = 0;
    Sprite m_cDefaultCue;
    Sprite m_cDragonCue;

    // A HUD that draws its panels without pictures leaves these out.
    Ref<Image> m_player1_bg;
    Ref<Image> m_player2_bg;
    Ref<Image> m_pot_bg;
    Ref<SceneObject> m_blackOverlayTop;
    Sprite m_defaultPlayerBg;
    Sprite m_defaultPotBg;
    Sprite m_dragonPlayerBg;
    Sprite m_dragonPotBg;
};

} // namespace quorvel
