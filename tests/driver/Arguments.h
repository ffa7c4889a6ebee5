#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

/// Ends a journey or a page; the message is for its author.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a script's line, taken from the left. Spaces inside double quotes do not end a word.
/// Asking for what is not there throws `Failure`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return m_rest.empty(); }
    /// With its quotes, as a target needs them.
    std::string word();
    /// Without its quotes.
    std::string text();
    double number();
    double numberOr(double fallback) { return empty() ? fallback : number(); }
    int count();
    /// Takes the next word only if it is this one.
    bool take(std::string_view keyword);
    /// All that is left, as it stands.
    std::string rest();
    std::vector<std::string> remainingTexts();

private:
    std::string m_rest;
};

std::string unquote(std::string_view text);
/// The position of the first `separator` that is not between double quotes, or else the text's size.
std::size_t findUnquoted(std::string_view text, char separator);
/// `*` stands for any run of characters; letter case does not count.
bool matchesPattern(std::string_view text, std::string_view pattern);

} // namespace drive
