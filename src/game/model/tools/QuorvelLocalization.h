#pragma once

#include "engine/localization/Localization.h"
#include "game/model/tools/Language.h"

namespace quorvel {

/// Chooses and stores the player's language, and translates terms with an English fallback.
class QuorvelLocalization final : public LocalizationParameterSource {
public:
    static constexpr std::string_view defaultLocalization = "English";

    QuorvelLocalization();
    /// The first call, made at start-up, switches to the stored language or else the device's.
    static QuorvelLocalization& Instance();

    /// A missing translation is reported and gives `defaultValue`, as does English with `isOverride`.
    static std::string Translate(std::string_view key, std::string_view defaultValue, bool withSpace = false,
                                 bool isOverride = false);

    /// A language that the game lacks counts as English.
    static void SetLanguage(std::string_view language);
    static std::string GetCurrentLanguage() { return Localization::currentLanguage(); }
    static std::vector<std::string> GetLanguages() { return Localization::languages(); }

    std::optional<std::string> GetParameterValue(const std::string& name) override;
};

} // namespace quorvel
