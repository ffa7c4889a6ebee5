/*
 * Loads the licence and the privacy policy, remembers their versions and contents, and shows them
 * in a scrolling panel within the dialog. Each showing reads both texts again and may open one
 * straight away when a quick flag is set. Links inside the texts come back as ids, which are
 * turned into a mail or a web page from the operator's settings. Accepting is recorded before the
 * dialog closes, while disagreeing quits the application.
 */
#include "game/profile/dialogs/EulaDialogView.h"

#include "base/Json.h"
#include "base/Strings.h"
#include "engine/app/Application.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/player/SettingsManager.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/profile/OperatorSettings.h"
#include "game/ui/text/ClickableText.h"
#include "game/ui/text/EmailOpener.h"
#include "game/ui/text/HyperlinkTMPro.h"
#include "platform/OpenUrl.h"

#include <nlohmann/json.hpp>

namespace quorvel {

REGISTER_COMPONENT(EulaDialogView);

namespace {

constexpr std::pair<std::string_view, std::string_view> languageCodes[] = {
    {"English", "en"}, {"German", "de"}, {"Spanish", "es"}, {"French", "fr"}, {"Italian", "it"}, {"Portuguese", "pt"},
};

// A language that the table lacks counts as English, so the result is never empty.
std::string_view codeOf(std::string_view language) {
    const auto* found =
        std::ranges::find(languageCodes, language, &std::pair<std::string_view, std::string_view>::first);
    return found == std::end(languageCodes) ? "en" : found->second;
}

void mailTo(const std::string& mailbox) {
    EmailOpener{.Email = mailbox, .Subject = "Query", .Body = ""}.OpenEmailClient();
}

// Saves the version beside the text; the version comes from the resource's name, not from its
// content.
void store(std::string_view versionKey, std::string_view contentKey, std::string_view resource,
           const std::string& text) {
    SettingsManager::SetPref(versionKey, EulaDialogView::versionOf(resource));
    SettingsManager::SetPref(contentKey, text);
}

} // namespace

// The version is the third part between underscores: "terms_of_7" gives "7". A name with fewer
// than three parts, such as "terms_7", gives an empty version.
std::string EulaDialogView::versionOf(std::string_view resource) {
    const std::vector<std::string> parts = strings::split(resource, '_');
    return parts.size() > 2 ? parts[2] : "";
}

// Accepts two kinds of resource: a JSON object with a text for each language code, or anything
// else, which is returned as it was read.
std::string EulaDialogView::loadText(std::string_view resource) {
    const std::string text = QuorvelTools::LoadJSONFromResource(std::string(policyFolder) + std::string(resource));
    // Parsing with exceptions off yields a discarded value for plain text; that is no object, so
    // the check below returns the raw text.
    const Json texts = Json::parse(text, nullptr, false);
    if (!texts.is_object())
        return text;
    // Tries the current language, then English. With German set and no "de" string in the object,
    // the "en" text is used; an entry that is not a string counts as absent. If neither is found,
    // the result is empty.
    for (const std::string_view code : {codeOf(QuorvelLocalization::GetCurrentLanguage()), std::string_view("en")})
        if (const auto found = texts.find(code); found != texts.end() && found->is_string())
            return found->get<std::string>();
    return "";
}

void EulaDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_webViewContent", m_webViewContent);
    scene.field("m_clickableText", m_clickableText);
    scene.field("m_content", m_content);
    scene.field("m_contentLinks", m_contentLinks);
    scene.field("scrollRect", scrollRect);
    scene.handler("OnClickDisagree", &EulaDialogView::OnClickDisagree);
    scene.handler("CloseWebView", &EulaDialogView::CloseWebView);
}

void EulaDialogView::onStart() {
    m_clickableText->ClickedPrivacyPolicy.add(this, &EulaDialogView::OpenPrivacyPolicy);
    m_clickableText->ClickedTermsOfServices.add(this, &EulaDialogView::OpenTermsAndConditions);
    m_contentLinks->ClickedHyperLink.add(this, &EulaDialogView::OnClickedHyperLink);
}

void EulaDialogView::Show() {
    BaseDialog::Show();
    m_webViewContent->setActive(false);
    // Logged before store overwrites it, so the log shows the version kept from the showing
    // before.
    QuorvelLogger::Log("eula: {}", SettingsManager::GetPrefString("EULA_VERSION", ""));
    eula = loadText(eulaResource);
    store("EULA_VERSION", "EULA_CONTENT", eulaResource, eula);
    privacyPolicy = loadText(privacyResource);
    store("PRIVACYPOLICY_VERSION", "PRIVACYPOLICY_CONTENT", privacyResource, privacyPolicy);
    // The privacy policy wins if both flags are set. Both texts are loaded by now, whichever is
    // opened.
    if (QuickShowPP)
        OpenPrivacyPolicy();
    else if (QuickShowTOS)
        OpenTermsAndConditions();
}

void EulaDialogView::openText(const std::string& text) {
    m_webViewContent->setActive(true);
    m_content->setText(text);
    // The panel serves more than one text, so both scroll positions are reset; a text then does
    // not open at the place where an earlier one was left.
    scrollRect->setHorizontalPosition(0);
    scrollRect->setVerticalPosition(1);
}

void EulaDialogView::OnClickedHyperLink(const std::string& linkId) {
    QuorvelLogger::Log("Clicked hyperlink: {}", linkId);
    const OperatorSettings& operatorSettings = OperatorSettings::Instance();
    // Ids are compared in lower case, so "LinkSupport" and "linksupport" act alike, and a new id
    // must be written in lower case below. An id that matches none is logged and otherwise
    // ignored.
    const std::string id = strings::lower(linkId);
    if (id == "linksupport")
        mailTo(operatorSettings.m_privacyMailbox);
    else if (id == "emailforpolicy")
        mailTo(operatorSettings.m_policyMailbox);
    else if (id == "emailforquorvelsupport")
        mailTo(operatorSettings.m_supportMailbox);
    else if (id == "linkpolicysite")
        tindral::openUrl(operatorSettings.page("/privacy-policy/"));
    else if (id == "digitalassetpolicysite")
        tindral::openUrl(operatorSettings.page("/digital-asset-policy/"));
    else if (id == "eulalinksite")
        tindral::openUrl(operatorSettings.page("/eula/"));
}

void EulaDialogView::OnClickAccept() {
    SettingsManager::getSettings().setHasSeenEula(true);
    AnalyticsManager::Instance().FirebaseAcceptPolicy();
    // One close: a second would take the dialog that the first has just brought up from the queue.
    BaseDialog::OnClickAccept();
}

// Leaves the seen mark as it was, since OnClickAccept is where this dialog sets it.
void EulaDialogView::OnClickDisagree() {
    Application::quit();
}

void EulaDialogView::CloseWebView() {
    m_webViewContent->setActive(false);
    // With a quick flag the dialog was opened for a single text, so closing the text closes the
    // dialog too. Otherwise the player returns to the dialog beneath the panel.
    if (QuickShowTOS || QuickShowPP)
        OnClose();
}

} // namespace quorvel
