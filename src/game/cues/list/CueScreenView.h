#pragma once

#include "game/home/tabs/TabView.h"

namespace tindral {
class Text;
}

namespace quorvel {

class ButtonsAndListPanelViewCue;

/// The Cues tab: the list of owned cues and how many of the catalogue's cues the player has found.
class CueScreenView : public TabView {
public:
    /// "DISCOVERED 12 / 38"; empty for no cue, and without the total for a catalogue without one.
    void UpdateDiscoverdInfo(int value, int total) const;
    static int GetTotalCues();

protected:
    void bind(Binder& scene) override;
    void onShow() override;
    void onHide() override;

private:
    Ref<Text> m_discoveredText;
    Ref<ButtonsAndListPanelViewCue> m_panelView;
};

} // namespace quorvel
