/*
 * Splits a line of the script into words from left to right, and offers the quote and pattern
 * helpers that go with it. The readers all take their word through `word`, which shortens
 * `m_rest`, so the order of calls is the order of the arguments. `m_rest` is kept trimmed, and so
 * it is empty exactly when no word is left.
 */
#include "driver/Arguments.h"

#include "base/Strings.h"

#include <utility>

namespace drive {

using namespace tindral;

Arguments::Arguments(std::string_view line) : m_rest(strings::trim(line)) {}

std::string Arguments::word() {
    if (empty())
        throw Failure("an argument is missing");
    // From `"a b" c` this takes `"a b"` with its quotes and leaves `c`.
    const std::size_t end = findUnquoted(m_rest, ' ');
    std::string word = m_rest.substr(0, end);
    m_rest = strings::trim(m_rest.substr(end));
    return word;
}

std::string Arguments::text() {
    return unquote(word());
}

double Arguments::number() {
    const std::string digits = word();
    const auto number = strings::parse<double>(digits);
    // Infinity and NaN are refused too, since no later comparison or rounding could cope with
    // them.
    if (!number || !std::isfinite(*number))
        throw Failure(fmt::format("'{}' is not a number", digits));
    return *number;
}

int Arguments::count() {
    const std::string digits = word();
    const auto number = strings::parse<int>(digits);
    if (!number || *number < 0)
        throw Failure(fmt::format("'{}' is not a count", digits));
    return *number;
}

bool Arguments::take(std::string_view keyword) {
    // Compared with its quotes on, so a quoted word does not pass for the keyword.
    if (m_rest.substr(0, findUnquoted(m_rest, ' ')) != keyword)
        return false;
    word();
    return true;
}

std::string Arguments::rest() {
    return std::exchange(m_rest, {});
}

std::vector<std::string> Arguments::remainingTexts() {
    std::vector<std::string> texts;
    while (!empty())
        texts.push_back(text());
    return texts;
}

std::string unquote(std::string_view text) {
    // The size is checked because a lone quote would otherwise count as both the opening and the
    // closing one.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

std::size_t findUnquoted(std::string_view text, char separator) {
    bool quoted = false;
    std::size_t index = 0;
    // Each quote flips the state. After one that is never closed no separator counts, and the
    // result is the text's size.
    for (; index < text.size() && (quoted || text[index] != separator); ++index)
        quoted ^= text[index] == '"';
    return index;
}

bool matchesPattern(std::string_view text, std::string_view pattern) {
    const std::string whole = strings::lower(text);
    const auto pieces = strings::split(strings::lower(pattern), '*');
    // Fewer than two pieces means there is no `*`, and then the whole text must match.
    if (pieces.size() < 2)
        return whole == strings::lower(pattern);
    if (!whole.starts_with(pieces.front()))
        return false;
    std::size_t position = pieces.front().size();
    for (const std::string& piece : std::span(pieces).subspan(1, pieces.size() - 2)) {
        // Taking the earliest place for each middle piece leaves the most text for those after it.
        // For `a*b*c` and `axbyc` the position goes from 1 to 3.
        position = whole.find(piece, position);
        if (position == std::string::npos)
            return false;
        position += piece.size();
    }
    // Only what is left may hold the last piece, so `a*a` does not match `a`.
    return whole.substr(position).ends_with(pieces.back());
}

} // namespace drive
