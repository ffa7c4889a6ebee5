#include "engine/localization/Localization.h"

#include "engine/assets/Resources.h"
#include "support/Faults.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>

namespace tindral {
namespace {

struct Parameter : LocalizationParameterSource {
    Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {
        Localization::addParameterSource(*this);
    }
    std::optional<std::string> GetParameterValue(const std::string& asked) override {
        return asked == name ? std::optional(value) : std::nullopt;
    }

    std::string name;
    std::string value;
};

TEST(Localization, MergesTheFilesAndFollowsTheLanguage) {
    const TemporaryFolder folder;
    folder.write("text/home.json", R"({"PLAY": {"en": "Play", "de": "Spielen"}})");
    folder.write("text/shop.json", R"({"BUY": {"en": "Buy"}})");
    Resources::setRoot(folder.path());

    struct Subscriber : Tracked {};
    Subscriber subscriber;
    int changes = 0;
    Localization::LanguageChanged.add(&subscriber, [&] { ++changes; });

    EXPECT_EQ(Localization::translate("PLAY"), "Play");
    EXPECT_TRUE(Localization::setLanguage("German"));
    EXPECT_TRUE(Localization::setLanguage("German"));
    EXPECT_FALSE(Localization::setLanguage("Latin"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localization::translate("PLAY"), "Spielen");

    EXPECT_EQ(Localization::find("BUY"), std::nullopt);
    EXPECT_EQ(Localization::translate("BUY"), "Buy");
    EXPECT_EQ(Localization::translate("SELL"), "SELL");
    EXPECT_EQ(takeFaults().size(), 2);
}

TEST(Localization, FillsInEachParameterOnceFromTheLatestSource) {
    const Parameter general("WINNER", "Ada");
    {
        const Parameter dialog("WINNER", "{[WINNER]}!");
        EXPECT_EQ(Localization::applyParameters("{[WINNER]} {[GOLD]} {["), "{[WINNER]}! {[GOLD]} {[");
    }
    EXPECT_EQ(Localization::applyParameters("{[WINNER]} beat {[WINNER]}"), "Ada beat Ada");
}

TEST(Localization, EveryShippedTermIsInEveryLanguage) {
    for (const std::string& term : Localization::terms())
        for (const std::string& language : Localization::languages())
            EXPECT_NE(Localization::find(term, language).value_or(""), "") << term << " in " << language;
}

// Only the first file's text of a term that several features list is ever shown, so a second file that words it
// otherwise puts two words for one thing side by side on the same card.
TEST(Localization, ATermListedInSeveralFilesReadsTheSameInEach) {
    std::map<std::string, std::pair<std::string, Json>, std::less<>> first;
    for (const std::string& path : Resources::list("text")) {
        if (!path.ends_with(".json"))
            continue;
        const Json file = Resources::json(path);
        for (const auto& [term, texts] : file.items()) {
            const auto [listed, fresh] = first.try_emplace(term, path, texts);
            if (!fresh) {
                EXPECT_EQ(texts, listed->second.second) << term << " in " << path << " and " << listed->second.first;
            }
        }
    }
}

// German has several words for a case and for a gem. A text that uses another than the game's (a "Kiste", or a "Fall",
// which is a case at law; "Edelsteine" where the rest say "Juwelen") reads as a second kind of thing, and a hint that
// sends the player to a section of the shop names one that is not there. A room card's heading beside the case's
// picture leaves the noun out, as it does in every language.
TEST(Localization, GermanCallsEachThingByOneWord) {
    const struct {
        const char* english;
        const char* german;
    } words[] = {{R"(\bcases?\b)", "koffer"}, {R"(\bgems?\b)", "juwel"}};
    for (const auto& word : words) {
        const std::regex english(word.english, std::regex::icase);
        const std::regex german(word.german, std::regex::icase);
        for (const std::string& term : Localization::terms()) {
            const std::string text = Localization::find(term, "English").value_or("");
            const std::string translation = Localization::find(term, "German").value_or("");
            if (term != "ROOM_NEXT_CASE" && std::regex_search(text, english)) {
                EXPECT_TRUE(std::regex_search(translation, german)) << term << ": " << text << " / " << translation;
            }
        }
    }
}

} // namespace
} // namespace tindral
