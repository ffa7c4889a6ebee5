/*
 * Turns numbers, ids and phrases into text for the player. The number functions first write plain
 * digits and then send them through `grouped`, which alone places the commas. The division
 * functions share one table, and `textsOf` is the single place that checks its bounds. Nothing
 * here keeps state between calls, but the short form of `GetSuperscript` depends on the current
 * language. Unknown input gives an empty string or a fixed word such as "None".
 */
#include "base/Strings.h"
#include "game/chat/EmojiId.h"
#include "game/model/config/GameIDs.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"

#include <fmt/core.h>

namespace quorvel {

using namespace MessagesConfig;

namespace {

// The description is handed out as it stands, while the two messages are called anew for each
// request.
struct DivisionTexts {
    std::string_view description;
    Message name;
    Message packHeader;
};

/// From division 1 up.
constexpr DivisionTexts divisions[] = {
    {"Iron", MSG_DIVISION_NAME_IRON, MSG_DIVISIONHEADER_PACK_IRON},
    {"Bronze", MSG_DIVISION_NAME_BRONZE, MSG_DIVISIONHEADER_PACK_BRONZE},
    {"Silver", MSG_DIVISION_NAME_SILVER, MSG_DIVISIONHEADER_PACK_SILVER},
    {"Gold", MSG_DIVISION_NAME_GOLD, MSG_DIVISIONHEADER_PACK_GOLD},
    {"Platinum", MSG_DIVISION_NAME_PLATINUM, MSG_DIVISIONHEADER_PACK_PLATINUM},
    {"Master I", MSG_DIVISION_NAME_MASTERI, MSG_DIVISIONHEADER_PACK_MASTERI},
    {"Master II", MSG_DIVISION_NAME_MASTERII, MSG_DIVISIONHEADER_PACK_MASTERII},
    {"Master III", MSG_DIVISION_NAME_MASTERIII, MSG_DIVISIONHEADER_PACK_MASTERIII},
    {"Grandmaster I", MSG_DIVISION_NAME_GRANDMASTERI, MSG_DIVISIONHEADER_PACK_GRANDMASTERI},
    {"Grandmaster II", MSG_DIVISION_NAME_GRANDMASTERII, MSG_DIVISIONHEADER_PACK_GRANDMASTERII},
    {"Grandmaster III", MSG_DIVISION_NAME_GRANDMASTERIII, MSG_DIVISIONHEADER_PACK_GRANDMASTERIII},
};

// Divisions count from 1, so division 1 is index 0 and division 11 is index 10. Division 0 and
// division 12 give null, which each caller has to check.
const DivisionTexts* textsOf(std::int64_t division) {
    return division >= 1 && division <= std::ssize(divisions) ? &divisions[division - 1] : nullptr;
}

/// Puts commas into the whole part of a decimal number.
std::string grouped(const std::string& number) {
    constexpr std::size_t groupSize = 3;
    // The sign is copied before the loop and not counted as a digit. Otherwise "-123" would become
    // "-,123".
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    // Without a decimal point `find` gives `npos`, so the size becomes the end and the last
    // `substr` adds nothing.
    const std::size_t end = std::min(number.find('.'), number.size());
    std::string result = number.substr(0, first);
    for (std::size_t i = first; i < end; ++i) {
        // A comma goes in wherever a multiple of three digits is left. In "1234567.89" the whole
        // part ends at 7, so commas come before positions 1 and 4: "1,234,567.89".
        if (i > first && (end - i) % groupSize == 0)
            result += ',';
        result += number[i];
    }
    result += number.substr(end);
    return result;
}

/// As many decimals as the number needs, leaving out the noise beyond a double's 15 reliable digits.
std::string withoutTrailingZeros(double number) {
    constexpr int reliableDigits = 15;
    constexpr int mostDecimals = 19;
    // Zero must leave here, because its logarithm is minus infinity and cannot become an int;
    // infinities and NaN leave for the same reason. Adding 0.0 turns a negative zero into a plain
    // one, so no "-0" is printed.
    if (number == std::trunc(number) || !std::isfinite(number))
        return fmt::format("{:.0f}", number + 0.0);
    // 1234.5 has 4 whole digits, which leaves 11 decimals. For 0.05 the result is -1, which allows
    // 16, since zeros after the point use up no reliable digits.
    const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(number)))) + 1;
    std::string text = fmt::format("{:.{}f}", number, std::clamp(reliableDigits - wholeDigits, 1, mostDecimals));
    // At least one decimal was written, so the point stops this from eating zeros of the whole
    // part: "100.000" becomes "100." and not "1".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

} // namespace

// 1234.5 gives "1,234.50", or "1,234.5" with `withoutTrail`.
std::string QuorvelTools::AddCommaSeparator(double number, bool withoutTrail) {
    return grouped(withoutTrail ? withoutTrailingZeros(number) : fmt::format("{:.2f}", number));
}

std::string QuorvelTools::AddCommaSeparatorWhole(std::int64_t number) {
    return grouped(std::to_string(number));
}

// Numbers below 1,000, which includes all negative ones, get no suffix and are written in full
// with commas.
std::string QuorvelTools::FormatNumberWithSuffix(std::int64_t number) {
    // The largest unit must come first, because the loop stops at the first one that fits.
    static constexpr std::pair<std::int64_t, char> units[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const auto& [unit, suffix] : units) {
        if (number < unit)
            continue;
        // Rounds half up to one decimal in whole numbers: 1,250 becomes 125 hundredths, then 130,
        // then 13 tenths, so "1.3K". 2,000 ends at 20 tenths and prints as "2K". Dividing first
        // also keeps large numbers from overflowing.
        const std::int64_t tenths = (number / (unit / 100) + 5) / 10;
        return tenths % 10 == 0 ? fmt::format("{}{}", tenths / 10, suffix)
                                : fmt::format("{}.{}{}", tenths / 10, tenths % 10, suffix);
    }
    return grouped(std::to_string(number));
}

std::string QuorvelTools::GetSuperscript(int number) {
    return GetSuperscript(number, ToEnum(QuorvelLocalization::GetCurrentLanguage(), Language::English));
}

std::string QuorvelTools::GetSuperscript(int number, Language language) {
    static constexpr std::array suffixes{"th", "st", "nd", "rd"};
    switch (language) {
    case Language::German:
        return ".";
    case Language::French:
        return number == 1 ? "er" : "e";
    case Language::Spanish:
    case Language::Italian:
    case Language::Portuguese:
        return "º";
    // A language without a case of its own also leaves the switch and gets the English endings.
    case Language::English:
        break;
    }
    // 22 takes "nd", but 112 takes "th", because its last two digits lie between 10 and 19. Digits
    // above 3 and the negative remainders of negative numbers have no entry and take "th" too.
    const int digit = number % 10;
    const bool isTeen = number % 100 / 10 == 1;
    return isTeen || digit < 0 || digit >= std::ssize(suffixes) ? "th" : suffixes.at(digit);
}

std::string QuorvelTools::AddSpacesBeforeFirstUppercase(std::string_view text) {
    std::string spaced(text);
    // The search starts at the second character, so a leading capital is left alone, and only one
    // space is added: "NineBallPool" becomes "Nine BallPool".
    if (const auto capital = text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1); capital != std::string_view::npos)
        spaced.insert(capital, " ");
    return spaced;
}

std::string QuorvelTools::CapitalizeFirst(std::string_view input) {
    const std::string text = strings::trim(input);
    // In UTF-8 the bytes after the first of a character have the top bits 10. They must reach
    // `upper` together with it, or a two-byte letter such as "é" would be cut in half.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // Zero for empty text, so both `substr` calls stay in range.
    std::size_t firstLength = std::min<std::size_t>(1, text.size());
    while (firstLength < text.size() && continuesCharacter(text[firstLength]))
        ++firstLength;
    return strings::upper(text.substr(0, firstLength)) + strings::lower(text.substr(firstLength));
}

std::string QuorvelTools::GetRoomRuleset(std::int64_t gameID) {
    switch (gameID) {
    case GameIDs::nGAME_ID_9_BALL:
        return MSG_NINE_BALL();
    case GameIDs::nGAME_ID_8_BALL:
        return MSG_EIGHT_BALL();
    case GameIDs::nGAME_ID_SNOOKER:
        return MSG_SNOOKER();
    case GameIDs::nGAME_ID_CHINESE_8_BALL:
        return MSG_CHINESE_EIGHT_BALL();
    case GameIDs::nGAME_ID_ARCADE:
        return MSG_ARCADE();
    default:
        return {};
    }
}

std::string QuorvelTools::GetTranslatedDivisionNameById(std::int64_t division) {
    const DivisionTexts* texts = textsOf(division);
    return texts ? texts->name() : "";
}

std::string QuorvelTools::GetPromotionOfferHeaderPack(std::int64_t division) {
    const DivisionTexts* texts = textsOf(division);
    return texts ? texts->packHeader() : "";
}

std::string QuorvelTools::GetEnumDescription(std::int64_t division) {
    const DivisionTexts* texts = textsOf(division);
    // Unlike the two lookups above, an unknown division gives a word here and not an empty string.
    return std::string(texts ? texts->description : "None");
}

std::string QuorvelTools::GetEmojiDescription(int emojiID) {
    return std::string(descriptionOf(static_cast<EmojiId>(emojiID)));
}

std::string QuorvelTools::GetTranslatedEmojiCappedChat(std::string_view phrase) {
    static constexpr Message phrases[] = {MSG_CHAT_GOODLUCK, MSG_CHAT_NICESHOT,   MSG_CHAT_SOCLOSE,
                                          MSG_CHAT_THANKS,   MSG_CHAT_WOW,        MSG_CHAT_OOPS,
                                          MSG_CHAT_GOODGAME, MSG_CHAT_WELLPLAYED, MSG_CHAT_UNLUCKY};
    // The phrase has to equal the English text exactly; what comes back is the result of calling
    // the matching message.
    const auto* found = std::ranges::find(phrases, phrase, &Message::english);
    return found == std::end(phrases) ? "None" : (*found)();
}

} // namespace quorvel
