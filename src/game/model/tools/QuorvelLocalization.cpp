/*
 * Keeps the engine's current language and the stored preference in step, and looks terms up in
 * that language. Construction picks a start language and passes it through SetLanguage, the same
 * path that a later change takes. Translation falls back to the caller's own text when the term
 * has none.
 */
#include "game/model/tools/QuorvelLocalization.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "platform/Preferences.h"
#include "platform/analytics/AnalyticsService.h"

#include <fmt/core.h>

namespace quorvel {

namespace {

constexpr std::string_view languageKey = "Localization";

std::string startLanguage() {
    if (!features().m_localizationOn)
        return std::string(QuorvelLocalization::defaultLocalization);
    const std::string stored = Preferences::getString(languageKey);
    return stored.empty() ? Localization::deviceLanguage() : stored;
}

} // namespace

QuorvelLocalization::QuorvelLocalization() {
    Localization::addParameterSource(*this);
    SetLanguage(startLanguage());
}

QuorvelLocalization& QuorvelLocalization::Instance() {
    return instanceOf<QuorvelLocalization>();
}

std::string QuorvelLocalization::Translate(std::string_view key, std::string_view defaultValue, bool withSpace,
                                           bool isOverride) {
    const std::string language = GetCurrentLanguage();
    // Both cases return before the lookup, so nothing is reported as missing, and the text comes
    // back without the space that withSpace would add.
    if (!features().m_localizationOn || (isOverride && language == defaultLocalization))
        return std::string(defaultValue);

    const std::string text = Localization::find(key).value_or("");
    // An absent term and an empty translation count alike as missing.
    if (text.empty()) {
        Log::warning(fmt::format("Missing translation for key: {}, Language: {}", key, language));
        AnalyticsService::logEvent({"missing_translation", {{"language", language}, {"key", std::string(key)}}});
        return std::string(defaultValue);
    }
    return withSpace ? text + ' ' : text;
}

void QuorvelLocalization::SetLanguage(std::string_view language) {
    if (!Localization::setLanguage(language))
        Localization::setLanguage(defaultLocalization);
    // The language is read back instead of storing the argument, so after a fallback the
    // preference holds the language in force and not the name that was refused.
    Preferences::setString(languageKey, GetCurrentLanguage());
}

std::optional<std::string> QuorvelLocalization::GetParameterValue(const std::string& name) {
    if (name == "WINNER")
        return "Robin";
    if (name == "PLAYER_NAME")
        return "Elsa";
    if (name == "NUM_PLAYERS")
        return "5";
    return std::nullopt;
}

} // namespace quorvel
