// The licence agreement and the privacy policy: read, stored with their versions, and accepted.
#pragma once

#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class ScrollView;
class Text;
} // namespace tindral

namespace quorvel {

class ClickableText;
class HyperlinkTMPro;

class EulaDialogView : public BaseDialog {
public:
    static constexpr std::string_view policyFolder = "data/policy/";
    static constexpr std::string_view eulaResource = "eula_version_2";
    static constexpr std::string_view privacyResource = "privacypolicy_version_1";

    void Show() override;
    void OpenTermsAndConditions() { openText(eula); }
    void OpenPrivacyPolicy() { openText(privacyPolicy); }
    void OnClickedHyperLink(const std::string& linkId);
    void OnClickAccept() override;
    void OnClickDisagree();
    void CloseWebView();

    /// The third part of a resource's name split at "_": "2" for "eula_version_2".
    static std::string versionOf(std::string_view resource);
    /// The text of a policy resource in the current language, or else in English; empty when it is missing.
    static std::string loadText(std::string_view resource);

    bool QuickShowTOS = false;
    bool QuickShowPP = false;
    std::string eula;
    std::string privacyPolicy;

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    void openText(const std::string& text);

    Ref<SceneObject> m_webViewContent;
    Ref<ClickableText> m_clickableText;
    Ref<Text> m_content;
    Ref<HyperlinkTMPro> m_contentLinks;
    Ref<ScrollView> scrollRect;
};

} // namespace quorvel
