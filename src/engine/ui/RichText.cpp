/*
 * Turns the game's markup into Qt's styled text, or strips it. Both plain and toStyled run the
 * same scan, which splits a text into recognised tags and single bytes, so they agree on what
 * counts as a tag. A tag that translateTag refuses falls back to ordinary letters and stays
 * visible. The escape function relies on this: its joiner spoils the tag, and scan drops the
 * joiner again.
 */
#include "engine/ui/RichText.h"

#include "base/Strings.h"
#include "engine/assets/Sprite.h"

#include <QColor>
#include <QUrl>

namespace tindral::richText {

namespace {

/// An invisible word joiner behind the bracket makes it no tag's beginning.
constexpr std::string_view escapedBracket = "<\u2060";

// Quotes are optional: link="shop" and link=shop both yield shop.
std::optional<std::string> valueOf(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix))
        return std::nullopt;
    return strings::replaceAll(strings::trim(tag.substr(prefix.size())), "\"", "");
}

std::optional<std::string> colorTag(const std::string& name) {
    // We write alpha last, Qt first.
    const bool hasAlpha = name.size() == 9 && name.front() == '#';
    // Moves the last two digits to the front: #11223380 becomes #80112233. Names and six-digit
    // colours pass unchanged.
    const QColor color(QString::fromStdString(hasAlpha ? "#" + name.substr(7) + name.substr(1, 6) : name));
    if (!color.isValid())
        return std::nullopt;
    return fmt::format("<font color=\"{}\">", color.name(QColor::HexArgb).toStdString());
}

std::optional<std::string> spriteTag(const std::string& name, float height) {
    const Sprite sprite = Sprite::find(name);
    if (!sprite)
        return std::nullopt;
    // A text document draws the decoded picture itself, which the pictures' own address keeps only until the texture
    // has it.
    const std::string address =
        sprite.pixels().empty() ? QUrl::fromLocalFile(QString::fromStdString(sprite.file())).toEncoded().toStdString()
                                : sprite.url();
    // The width follows the sprite's proportions: 64 by 32 at a height of 18 comes out 36 wide.
    return fmt::format(R"(<img src="{}" width="{:.0f}" height="{:.0f}" align="middle">)", address,
                       height * sprite.width() / sprite.height(), height);
}

std::optional<std::string> translateTag(std::string_view tag, float spriteHeight) {
    for (const std::string_view same : {"b", "/b", "i", "/i", "u", "/u", "br"})
        if (tag == same)
            return fmt::format("<{}>", tag);
    if (tag == "/color")
        return "</font>";
    if (tag == "/link")
        return "</a>";
    if (const auto color = valueOf(tag, "color="))
        return colorTag(*color);
    // Encoding keeps the target from ending the attribute early; Text::linkAt decodes it again.
    if (const auto link = valueOf(tag, "link="))
        return fmt::format("<a href=\"{}\">", strings::percentEncode(*link));
    if (const auto sprite = valueOf(tag, "sprite name="))
        return spriteTag(*sprite, spriteHeight);
    return std::nullopt;
}

template <class OnTag, class OnLetter>
void scan(std::string_view text, float spriteHeight, OnTag onTag, OnLetter onLetter) {
    while (!text.empty()) {
        // A second bracket before the closing one means the first was mere text: in "1 < 2 <b>"
        // only the last part is a tag.
        const auto end = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
        if (end != text.npos && text[end] == '>') {
            if (const auto styled = translateTag(text.substr(1, end - 1), spriteHeight)) {
                onTag(*styled);
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // Letters are bytes, so a character of several bytes arrives in pieces, which the
        // callbacks append in order.
        onLetter(text.front());
        // An escaped bracket is passed over with its joiner, so the output holds only the bracket.
        text.remove_prefix(text.starts_with(escapedBracket) ? escapedBracket.size() : 1);
    }
}

// Takes a reference because the default case returns a view of the letter itself, which must
// outlive that view.
std::string_view entityFor(const char& letter, bool afterTagOrBlank) {
    switch (letter) {
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '&':
        return "&amp;";
    case '\n':
        return "<br>";
    case ' ':
        return afterTagOrBlank ? "&nbsp;" : " ";
    default:
        return {&letter, 1};
    }
}

} // namespace

std::string escape(std::string_view text) {
    return strings::replaceAll(text, "<", escapedBracket);
}

std::string plain(std::string_view text) {
    std::string result;
    // The sprite height is 0 because tags are thrown away here, except that a break becomes a new
    // line.
    scan(
        text, 0, [&](const std::string& tag) { result += tag == "<br>" ? "\n" : ""; },
        [&](char letter) { result += letter; });
    return result;
}

std::optional<std::string> toStyled(std::string_view text, float spriteHeight) {
    std::string result;
    bool tagged = false;
    // Qt drops a blank that follows another blank or a picture.
    bool blankWouldVanish = true;
    scan(
        text, spriteHeight,
        [&](const std::string& tag) {
            result += tag;
            tagged = true;
            // Only a picture sets the flag. Other tags leave it alone, so blanks on both sides of
            // a <b> still count as neighbours.
            blankWouldVanish |= tag.starts_with("<img");
        },
        [&](char letter) { result += entityFor(letter, std::exchange(blankWouldVanish, letter == ' ')); });
    // Without tags the caller gets nothing and shows the result of plain instead, as Text::show
    // does.
    return tagged ? std::optional(result) : std::nullopt;
}

} // namespace tindral::richText
