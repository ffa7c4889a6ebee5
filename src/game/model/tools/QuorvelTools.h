#pragma once

#include "base/Color.h"
#include "base/Tracked.h"
#include "engine/assets/Sprite.h"
#include "game/model/tools/DateTime.h"
#include "game/model/tools/Language.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

class InventoryCue;
struct vOCueCardData;

/// The small conversions that the screens share. A plain number of time counts milliseconds since 1970.
namespace QuorvelTools {

// Time. Timestamps outside the years 1 to 9999 count as the nearer end of that range.

std::int64_t GetTimestamp(DateTime time = utcNow());
std::int64_t GetTimestamp(LocalDateTime time);
DateTime ConvertTimestampToDateTime(std::int64_t timestamp);
LocalDateTime TranslateTimestamp(std::int64_t timestamp);
/// Reads a value up to 10^12 as seconds.
DateTime GetDateTimeFromTimestamp(std::int64_t timestamp);
double GetSecondsDifference(DateTime from, DateTime to);
/// Never negative.
TimeSpan GetTimeSpanDifference(DateTime source, DateTime target);
/// Zero once the time has passed.
TimeSpan GetRemainingTime(std::int64_t endTime, DateTime now = utcNow());
DateTime GetUTCMidnight(DateTime time);
/// A whole number of days after `start` and before `end`. Throws when `end` is the earlier one.
DateTime GenerateRandomDate(DateTime start, DateTime end);
LocalDateTime GetDeliveryTime(float seconds);
float GetMillisToSecs(std::int64_t millis);
int ConvertSecondsToWholeDays(int seconds);

// Time texts.

/// "2D 3H" until that moment; empty once it has passed.
std::string GetRemainingTimeFormat(std::int64_t timestamp);
/// The two largest units, such as "1d 5h" or "45s"; empty below a second.
std::string GetRemainingTimeFormat(TimeSpan span);
/// "02h 05m 03s", whole days dropped.
std::string GetStringRemainingTime(std::int64_t millis);
/// "26h 5m 3s".
std::string FormatTimeSpan(TimeSpan span);
/// "starts in: ...", "ends in: ..." or "event ended".
std::string GetTimeMessage(std::int64_t startTimeMs, std::int64_t endTimeMs);
/// "1h 1m ago"; empty within the first minute.
std::string FormatAgo(std::int64_t timestampMs, std::optional<std::int64_t> nowMs = {});

// Numbers and words, with comma and point in every language.

/// "1,234.5", or with exactly two decimals when `withoutTrail` is false.
std::string AddCommaSeparator(double number, bool withoutTrail = true);
/// "9,223,372,036,854,775,807": a whole number in the same format, exact over all 64 bits.
std::string AddCommaSeparatorWhole(std::int64_t number);
/// "1.5K", "2M" or "2.1B". The unit is chosen before rounding, so 999,999 is "1000K".
std::string FormatNumberWithSuffix(std::int64_t number);
/// The ordinal suffix alone, in the current language: "st", "nd", "rd" or "th" in English.
std::string GetSuperscript(int number);
/// "." in German, "er" or "e" in French, "º" in Spanish, Italian and Portuguese.
std::string GetSuperscript(int number, Language language);
std::string AddSpacesBeforeFirstUppercase(std::string_view text);
/// Trimmed, with the first letter in upper and all others in lower case.
std::string CapitalizeFirst(std::string_view input);

// Economy.

/// The price of skipping a wait: one gem for every started six minutes.
int GetGemValue(TimeSpan wait);
std::int64_t GetGemsToPay(std::int64_t gold);
int GetCutOff(int rarity);
bool IsCueMaxeOut(int level, int rarity);

// Colours.

/// From 0xRRGGBB.
Color TransposeColor(int rgb);
/// From six hexadecimal digits without "#". Throws for anything else.
Color HexToColor(std::string_view hex);
/// From an HTML colour, with the alpha that it may carry; opaque white for a text that is none.
Color HexToColorNoAlpha(std::string_view html);
/// An HTML colour; empty for a number that is no rarity.
std::string GetRarityColors(int rarity);

// Cue cards. The lookups give null, with an error line, when there is no such cue.

/// Leaves the four statistics out; `CopyVOCueCardData` fills them in.
std::shared_ptr<vOCueCardData> ProcessCardData(const std::shared_ptr<InventoryCue>& cue);
std::shared_ptr<vOCueCardData> CopyVOCueCardData(const vOCueCardData& source);
/// The cue as it is before the player owns it, at level 0.
std::shared_ptr<vOCueCardData> GetCueDataFromProductProvider(std::int64_t cueID);
std::shared_ptr<vOCueCardData> GetDataFromCueInventory(std::int64_t cueID);
std::shared_ptr<vOCueCardData> GetDataFromCueInventoryForTest();

// Names. The first three are translated, and empty for an unknown number; the others answer "None" for one.

std::string GetRoomRuleset(std::int64_t gameID);
std::string GetTranslatedDivisionNameById(std::int64_t division);
std::string GetPromotionOfferHeaderPack(std::int64_t division);
/// The English name of a division, such as "Master I".
std::string GetEnumDescription(std::int64_t division);
std::string GetEmojiDescription(int emojiID);
/// The translation of a canned phrase that is given by its English text.
std::string GetTranslatedEmojiCappedChat(std::string_view phrase);

// Pictures and texts. A picture that is missing or cannot be decoded gives an empty sprite.

/// The sprite that the last part of the path names.
Sprite LoadTextureFromResources(std::string_view path);
Sprite LoadTextureFromFile(const std::string& path);
/// From the contents of a PNG or JPEG file.
Sprite GetSpriteFromBytes(std::span<const std::uint8_t> bytes);
/// Empty, with a log line, when there is no such resource.
std::string LoadJSONFromResource(std::string_view path);

} // namespace QuorvelTools

} // namespace quorvel
