/*
 * Turns presses on three buttons, one shown at a time, into open and close events, and keeps the
 * mute flag. Which button shows depends on that flag, the tutorial lock and whether the picker is
 * open.
 */
#include "game/chat/QuickChatBottomController.h"

#include "engine/scene/Binder.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {

REGISTER_COMPONENT(QuickChatBottomController);

void QuickChatBottomController::bind(Binder& scene) {
    scene.field("m_quickChat", m_quickChat);
    scene.field("m_mute", m_mute);
    scene.field("m_unmute", m_unmute);
    scene.handler("ClickedThreeDots", &QuickChatBottomController::ClickedThreeDots);
    scene.handler("ClickedMute", &QuickChatBottomController::ClickedMute);
    scene.handler("ClickedGreen", &QuickChatBottomController::ClickedGreen);
}

void QuickChatBottomController::EnableBottomController(bool value) {
    constexpr float dimmed = 0.3F;
    m_canPress = value;
    object()->setOpacity(value ? 1 : dimmed);
}

bool QuickChatBottomController::IsFTUEStateClear() {
    const FTUEModule& tutorial = FTUEModule::GetInstance();
    // With the tutorial feature off this passes at once; otherwise the tutorial must be finished
    // or have unlocked the in-game controls.
    return !features().m_FTUEWW3_isOn || tutorial.HasFinishedFTUE || tutorial.InGameControlsUnlocked;
}

void QuickChatBottomController::ClickedThreeDots() {
    if (!takesPress())
        return;
    OpenSelector();
    ShowStateWhileSelectionIsOpen();
}

void QuickChatBottomController::ClickedMute() {
    // While muted, this button also shows with the picker closed, so a press opens the picker
    // instead of muting again.
    if (IsMute) {
        ClickedThreeDots();
    } else if (takesPress()) {
        // Set before the close event, because the closed state chooses its button from this flag.
        IsMute = true;
        CloseSelector();
    }
}

void QuickChatBottomController::ClickedGreen() {
    if (!takesPress())
        return;
    IsMute = false;
    CloseSelector();
}

void QuickChatBottomController::showOnly(const Ref<SceneObject>& button) const {
    for (const auto& candidate : {m_quickChat, m_mute, m_unmute})
        candidate->setActive(candidate == button);
}

} // namespace quorvel
