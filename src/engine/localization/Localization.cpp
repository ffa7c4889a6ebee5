/*
 * Answers which text a term has in the chosen language, from a table that merges the JSON files of
 * the `text` resources. Two shared instances carry the state: the table of terms, and the choices,
 * which are the current language and the registered parameter sources. A lookup turns the
 * language's name into its code, then goes from the term to its texts and from there to the text
 * under that code. `translate` adds the fallbacks and hands the text to `applyParameters`, which
 * asks the sources for values.
 */
#include "engine/localization/Localization.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "engine/assets/Resources.h"

#include <QLocale>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>

namespace tindral {
namespace {

// Callers and the current choice go by `name`, while the text files and the system's language tags
// go by `code`.
struct LanguageInfo {
    std::string_view name;
    std::string_view code;
};

constexpr std::array<LanguageInfo, 6> Languages{{
    {"English", "en"},
    {"German", "de"},
    {"Spanish", "es"},
    {"French", "fr"},
    {"Italian", "it"},
    {"Portuguese", "pt"},
}};
constexpr const LanguageInfo& English = Languages.front();

// Compares the chosen member exactly, so "english" finds nothing. The result points into the
// constant table: it stays valid for the whole run, and two results are the same language exactly
// when the pointers are equal.
const LanguageInfo* findLanguage(std::string_view LanguageInfo::*member, std::string_view value) {
    const auto* found = std::ranges::find(Languages, value, member);
    return found == Languages.end() ? nullptr : found;
}

struct TermTable {
    using TextsByCode = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, TextsByCode, std::less<>> terms;

    TermTable() {
        for (const std::string& path : Resources::list("text"))
            if (path.ends_with(".json"))
                merge(path);
    }

    /// Features that share a term may each list it; the first file's text stands.
    void merge(const std::string& path) {
        const auto file = Resources::json(path);
        try {
            // `std::map::merge` takes over only the codes that the term lacks. With {"en": "Play"}
            // from one file and {"en": "Start", "de": "Spielen"} from a later one, the term ends
            // up with "Play" and "Spielen".
            for (const auto& [term, texts] : file.items())
                terms[term].merge(texts.get<TextsByCode>());
        } catch (const nlohmann::json::exception& error) {
            // The throw leaves the loop, so the rest of this file is skipped, while terms merged
            // before it stay and the other files still load.
            Log::fault(fmt::format("Malformed term in \"{}\": {}", path, error.what()));
        }
    }
};

// `language` points into `Languages` and is never null. The sources are not owned; their
// destructor takes them off the list.
struct Choices {
    const LanguageInfo* language = &English;
    std::vector<LocalizationParameterSource*> parameterSources;
};

auto& termTable() {
    return instanceOf<TermTable>().terms;
}

Choices& choices() {
    return instanceOf<Choices>();
}

std::optional<std::string> parameterValue(const std::string& name) {
    // By index, since a source may register or unregister others as it answers.
    const auto& sources = choices().parameterSources;
    // Runs from the newest source to the oldest. The size is checked again on each turn because an
    // answer may have shortened the list: if source 2 of three unregisters two of them, index 1 is
    // passed over and index 0 is still asked.
    for (std::size_t index = sources.size(); index-- > 0;)
        if (auto value = index < sources.size() ? sources[index]->GetParameterValue(name) : std::nullopt)
            return value;
    return std::nullopt;
}

} // namespace

// Without this, the list would keep a pointer to a destroyed source and the next text with a
// parameter would call it.
LocalizationParameterSource::~LocalizationParameterSource() {
    Localization::removeParameterSource(*this);
}

std::vector<std::string> Localization::languages() {
    std::vector<std::string> names;
    names.reserve(Languages.size());
    for (const LanguageInfo& language : Languages)
        names.emplace_back(language.name);
    return names;
}

std::string Localization::currentLanguage() {
    return std::string(choices().language->name);
}

// The choice is stored before the event is raised, so listeners already read the new language.
// Setting the current language again returns true but raises nothing.
bool Localization::setLanguage(std::string_view language) {
    const LanguageInfo* chosen = findLanguage(&LanguageInfo::name, language);
    if (chosen != nullptr && std::exchange(choices().language, chosen) != chosen)
        LanguageChanged();
    return chosen != nullptr;
}

// Only the part before the first hyphen counts: "de-AT" gives "de" and so "German". The tags come
// in the user's order of preference, and the first match wins.
std::string Localization::deviceLanguage() {
    for (const QString& tag : QLocale::system().uiLanguages())
        if (const LanguageInfo* language = findLanguage(&LanguageInfo::code, tag.section(u'-', 0, 0).toStdString()))
            return std::string(language->name);
    return std::string(English.name);
}

std::optional<std::string> Localization::find(std::string_view term) {
    return find(term, choices().language->name);
}

// Empty for an unknown language, an unknown term, or a term with no text in that language; the
// three look the same to the caller.
std::optional<std::string> Localization::find(std::string_view term, std::string_view language) {
    const LanguageInfo* info = findLanguage(&LanguageInfo::name, language);
    const auto entry = termTable().find(term);
    if (info == nullptr || entry == termTable().end())
        return std::nullopt;
    const auto text = entry->second.find(info->code);
    return text == entry->second.end() ? std::nullopt : std::optional(text->second);
}

std::string Localization::translate(std::string_view term) {
    auto text = find(term);
    if (!text) {
        Log::fault(fmt::format("Missing term \"{}\" in {}", term, currentLanguage()));
        text = find(term, English.name);
    }
    // The bare term is returned without going through `applyParameters`.
    return text ? applyParameters(*text) : std::string(term);
}

bool Localization::hasTerm(std::string_view term) {
    return termTable().contains(term);
}

std::vector<std::string> Localization::terms() {
    std::vector<std::string> names;
    for (const auto& [term, texts] : termTable())
        names.push_back(term);
    return names;
}

// Creates the term if it is new and replaces a text already there, unlike the merging of files. An
// unknown language is ignored, and `LanguageChanged` is not raised.
void Localization::setTranslation(std::string_view term, std::string_view language, std::string text) {
    if (const LanguageInfo* info = findLanguage(&LanguageInfo::name, language))
        termTable()[std::string(term)][std::string(info->code)] = std::move(text);
}

void Localization::addParameterSource(LocalizationParameterSource& source) {
    // Keeps a source in the list only once; registering it again moves it to the end, where it is
    // asked first.
    removeParameterSource(source);
    choices().parameterSources.push_back(&source);
}

void Localization::removeParameterSource(LocalizationParameterSource& source) {
    // Without an existing instance nothing can be registered, so there is nothing to remove.
    if (auto* existing = existingInstanceOf<Choices>())
        std::erase(existing->parameterSources, &source);
}

std::string Localization::applyParameters(std::string_view text) {
    constexpr std::string_view Opening = "{[";
    constexpr std::string_view Closing = "]}";

    // One pass, so that a value that looks like a parameter, such as a player's name, stays as it is.
    std::string result;
    while (true) {
        const std::size_t start = text.find(Opening);
        // If there is no opening, `start` is `npos` and a search from there finds nothing either,
        // so the one test below covers a missing opening and a missing closing.
        const std::size_t end = text.find(Closing, start);
        if (end == std::string_view::npos)
            return result.append(text);

        // In "Hi {[NAME]}!" `start` is 3 and `end` is 9, so the name is the four characters from 5
        // and `rest` is 11. With the value "Ann" the result becomes "Hi Ann" and "!" is left for
        // the next turn; with no value the parameter is copied as written.
        const std::size_t nameStart = start + Opening.size();
        const std::size_t rest = end + Closing.size();
        if (const auto value = parameterValue(std::string(text.substr(nameStart, end - nameStart))))
            result.append(text.substr(0, start)).append(*value);
        else
            result.append(text.substr(0, rest));
        text.remove_prefix(rest);
    }
}

} // namespace tindral
