#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The game's own markup: `<b>`, `<i>`, `<u>`, `<br>`, `<color=..>`, `<link=..>` and `<sprite name=..>`.
/// Anything else is text, and shown as it stands.
namespace tindral::richText {

/// For text from outside, such as a player's name: looks the same, but holds no tags.
std::string escape(std::string_view text);

/// The text as a reader sees it, without its tags.
std::string plain(std::string_view text);

/// Qt's styled text, with all else escaped; nothing for a text without tags. Sprites are `spriteHeight` high.
std::optional<std::string> toStyled(std::string_view text, float spriteHeight);

} // namespace tindral::richText
