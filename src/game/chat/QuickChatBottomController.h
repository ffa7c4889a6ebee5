#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// The button of quick chat, which in turn opens the picker, mutes and unmutes.
class QuickChatBottomController : public Component {
public:
    /// Dims it and ignores presses while off.
    void EnableBottomController(bool value);
    void SetForFTUEState() { m_tutorialLocked = true; }
    void ResetState() { m_tutorialLocked = false; }
    void ShowStateWhileSelectionIsOpen() const { showOnly(IsMute && !m_tutorialLocked ? m_unmute : m_mute); }
    void ShowStateWhileSelectionIsClosed() const { showOnly(IsMute || m_tutorialLocked ? m_mute : m_quickChat); }

    /// The opponent's items are dropped; the player can still send.
    bool IsMute = false;

    Event<> OpenSelector;
    Event<> CloseSelector;

protected:
    void bind(Binder& scene) override;

private:
    static bool IsFTUEStateClear();
    bool takesPress() const { return IsFTUEStateClear() && m_canPress && !m_tutorialLocked; }
    void ClickedThreeDots();
    void ClickedMute();
    void ClickedGreen();
    void showOnly(const Ref<SceneObject>& button) const;

    Ref<SceneObject> m_quickChat;
    Ref<SceneObject> m_mute;
    Ref<SceneObject> m_unmute;
    bool m_canPress = true;
    bool m_tutorialLocked = false;
};

} // namespace quorvel
