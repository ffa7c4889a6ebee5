#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class InGameCueListPanelView;
class PrecisionController;

/// The overlay in which the player changes cue during a match.
class GameCueListOverlayView : public Component {
public:
    void Show();
    void Hide();

protected:
    void bind(Binder& scene) override;
    void onWake() override;

private:
    void OnClickedUse();

    Ref<PrecisionController> m_precisionController;
    Ref<InGameCueListPanelView> m_listView;
};

} // namespace quorvel
