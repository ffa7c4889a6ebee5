/*
 * Reduces a text to runs of the letters a to z and checks them against two lists, one matched
 * anywhere in a run and one against the whole run. contains() makes two passes, which differ in
 * how digits and signs are read, and a hit in either is enough. Within a pass, letters spelled out
 * singly are joined before the check.
 */
#include "platform/text/BadWordFilter.h"

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace tindral {
namespace {

// Offensive wherever they stand, also inside a longer word.
constexpr std::string_view fragments[] = {
    "arschloch",  "asshole",  "bastard",   "bitch",    "blowjob",    "bullshit", "cabron", "caralho", "cocksucker",
    "coglione",   "connard",  "connasse",  "dickhead", "dildo",      "encule",   "faggot", "fotze",   "fuck",
    "gilipollas", "hitler",   "hurensohn", "maricon",  "mierda",     "nigga",    "nigger", "pendejo", "putain",
    "puttana",    "scheisse", "shithead",  "stronzo",  "vaffanculo", "vagina",   "wanker", "whore",   "wichser",
};

// Offensive only on their own: each is also part of harmless words and names.
constexpr std::string_view wholeWords[] = {
    "anal",  "anus", "arsch", "arse",   "ass",    "buceta", "cazzo", "cock",   "cunt", "fag",   "foda",  "hure",
    "joder", "kkk",  "merda", "merde",  "nazi",   "nique",  "penis", "piss",   "porn", "porra", "pussy", "puta",
    "pute",  "puto", "rape",  "rapist", "retard", "salope", "shit",  "shitty", "slut", "tits",  "twat",  "viado",
};

enum class Digits { Separate, StandForLetters };

char letterFor(char16_t c, Digits digits) {
    if (c >= u'a' && c <= u'z')
        return static_cast<char>(c);
    // Paired by position with the letters below: 0 reads as o, 3 as e and $ as s. The two must
    // stay equally long.
    constexpr std::u16string_view lookalikes = u"013457@$";
    constexpr std::string_view letters = "oieastas";
    const std::size_t index = lookalikes.find(c);
    return digits == Digits::StandForLetters && index != std::u16string_view::npos ? letters[index] : '\0';
}

std::vector<std::string> splitIntoWords(const QString& text, Digits digits) {
    // Starting with one empty word keeps back() valid. A separator at the end leaves an empty last
    // word, which matches nothing.
    std::vector<std::string> words(1);
    for (const QChar c : text) {
        // Decomposition turns é into e and a combining mark; the mark is skipped without ending
        // the word, so "café" gives "cafe".
        if (const char letter = letterFor(c.unicode(), digits))
            words.back() += letter;
        else if (!c.isMark() && !words.back().empty())
            words.emplace_back();
    }
    return words;
}

// Only runs of single letters are joined: joining whole words would find offence between innocent neighbours.
std::vector<std::string> joinSpelledOut(const std::vector<std::string>& words) {
    // For example "a", "b", "c", "def" becomes "abc", "def".
    std::vector<std::string> joined;
    bool spelling = false;
    for (const std::string& word : words) {
        if (spelling && word.size() == 1)
            joined.back() += word;
        else
            joined.push_back(word);
        spelling = word.size() == 1;
    }
    return joined;
}

bool isOffensive(std::string_view word) {
    return std::ranges::any_of(fragments, [&](auto bad) { return word.find(bad) != std::string_view::npos; }) ||
           std::ranges::any_of(wholeWords, [&](auto bad) { return word == bad; });
}

} // namespace

bool BadWordFilter::contains(std::string_view text) {
    // ß has no decomposition, so it is replaced by hand; after toLower this covers the capital
    // too.
    const QString plain = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                              .normalized(QString::NormalizationForm_KD)
                              .toLower()
                              .replace(u'ß', QLatin1String("ss"));
    const auto flagged = [&](Digits digits) {
        return std::ranges::any_of(joinSpelledOut(splitIntoWords(plain, digits)), isOffensive);
    };
    // Both readings are needed: "arse1" is caught as "arse" in the first, but reads "arsei" in the
    // second.
    return flagged(Digits::Separate) || flagged(Digits::StandForLetters);
}

} // namespace tindral
