// The change of the player's display name: a verdict on each edited name, free the first time and for gems after.
#pragma once

#include "game/profile/AvatarManager.h"
#include "game/ui/dialogs/BaseDialog.h"

#include <optional>

namespace tindral {
class Button;
class InputField;
class Text;
} // namespace tindral

namespace quorvel {

struct UserProfile;

class ChangePlayerNameDialogView : public BaseDialog {
public:
    void Show() override;
    void Initialize();
    void OnEdit();
    void OnEditDone();
    void HandleResults(UsernameValidationResult result);
    void OnClickConfirmOnly();
    void OnClickConfirmWithValue();
    Task GotoShop(std::string type);

    void UpdatePlayer(std::string_view pName);
    void ChangeStatusMessage(std::string_view str);
    void UpdateGemValue(std::int64_t value) { m_gemCost = value; }
    bool IsSameAsPreviousName() const { return m_playerName == m_previousPlayerName; }
    bool DidAttemptToChangeName() const { return m_nameEditCount > 0; }

protected:
    void bind(Binder& scene) override;
    void onWake() override;

private:
    Routine settle();
    /// Gives the name its verdict: the local rules' at once, and the server's after a pause in the typing or, with
    /// `now`, at once, unless the name has it already or is waiting for it.
    void judge(const std::string& name, bool now);
    Routine askAfterPause();
    void ask();
    /// Neither tick nor cross, and nothing to confirm, while the server is asked about the name.
    void showUndecided();
    void setLook(bool success);
    void showConfirmable(bool success);
    void LayoutButtons();
    bool isFree() const { return m_count <= 0; }
    void sendChange();

    Ref<InputField> m_inputTextInfo;
    Ref<Text> m_buttonGemValueInfo;
    Ref<Text> m_statusInfo;
    Ref<SceneObject> m_confirmWithGems;
    Ref<SceneObject> m_confirmOnly;
    Ref<SceneObject> m_check;
    Ref<SceneObject> m_redX;
    Ref<Text> m_btn_disabled_txt_noValue;
    Ref<Text> m_btn_disabled_txt_wValue;
    Ref<SceneObject> m_btn_disabled_bg_noValue;
    Ref<SceneObject> m_btn_enabled_bg_noValue;
    Ref<SceneObject> m_btn_disabled_bg_wValue;
    Ref<SceneObject> m_btn_enabled_bg_wValue;
    Ref<Button> m_buttonTap;
    Ref<Button> m_buttonTapwValue;

    std::shared_ptr<UserProfile> m_userProfile;
    std::string m_playerName;
    int m_count = 0;
    std::int64_t m_gemCost = 100;
    int m_nameEditCount = 0;
    std::string m_previousPlayerName;
    std::string m_originalPlayerName;

    /// The name that has its verdict on screen, or whose verdict the server is to give.
    std::optional<std::string> m_judgedName;
    bool m_askPending = false;
    Task m_askWait;
    /// The field is being filled by the dialog, not typed in.
    bool m_filling = false;
};

} // namespace quorvel
