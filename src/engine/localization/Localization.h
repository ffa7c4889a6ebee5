#pragma once

#include "base/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tindral {

/// Something that knows the values of global parameters, which texts name as "{[NAME]}".
class LocalizationParameterSource {
public:
    virtual std::optional<std::string> GetParameterValue(const std::string& name) = 0;

protected:
    /// Unregisters the source.
    virtual ~LocalizationParameterSource();
};

/// The game's terms in its six languages, merged from every file of the `text` resources.
///
/// Languages go by their English names: "English", "German", "Spanish", "French", "Italian" and "Portuguese".
class Localization {
public:
    /// Raised after the current language has changed.
    static inline Event<> LanguageChanged;

    static std::vector<std::string> languages();
    /// "English" until another is set.
    static std::string currentLanguage();
    /// False, and no change, for a language that the game lacks.
    static bool setLanguage(std::string_view language);
    /// The first of the user's languages that the game has, else "English".
    static std::string deviceLanguage();

    /// The text of a term in the current language, with its parameters left as they are.
    static std::optional<std::string> find(std::string_view term);
    static std::optional<std::string> find(std::string_view term, std::string_view language);
    /// The text of a term that must exist, with global parameters filled in. A missing one is reported as a fault
    /// and stands in English, or else as the term itself.
    static std::string translate(std::string_view term);

    static bool hasTerm(std::string_view term);
    static std::vector<std::string> terms();
    /// Adds or changes a translation for this run.
    static void setTranslation(std::string_view term, std::string_view language, std::string text);

    /// The source registered last is asked first.
    static void addParameterSource(LocalizationParameterSource& source);
    static void removeParameterSource(LocalizationParameterSource& source);
    /// Replaces each "{[NAME]}" that a source has a value for.
    static std::string applyParameters(std::string_view text);
};

} // namespace tindral
