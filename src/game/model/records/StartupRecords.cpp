/*
 * Turns the JSON text of a start-up asset into a list of shared records. `readStartupRecords`
 * parses the text, `readList` walks over its values, and `readRecord` creates each record and lets
 * the `readFields` overload for its type fill it. Those overloads pair each JSON key with a member
 * and name a reader where a value needs its own conversion: an enum, a colour, a vector, or a
 * nested record or list. Nested values pass through the same `readRecord` and `readList`, so a
 * location brings its boosters and wagers with it. `ColorConverter` holds the colour format in
 * both directions.
 */
#include "game/model/records/StartupRecords.h"

#include "files/JsonText.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/records/vOShopCardData.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/records/voNavigationData.h"
#include "game/model/shop/Products.h"
#include "game/model/tools/JsonFields.h"
#include "game/model/tools/MiscExtensions.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

namespace {

// These have to be declared before `readRecord`. Its call depends on the template argument, and
// the lookup made on instantiation searches the namespace of the record but not the unnamed
// namespace inside it. An overload declared further down would not be found, so a new record type
// needs a line here.
void readFields(const JsonFields& field, vOBoosterData& booster);
void readFields(const JsonFields& field, vOGatedWagerData& wager);
void readFields(const JsonFields& field, vOLocationData& location);
void readFields(const JsonFields& field, voNavigationData& button);
void readFields(const JsonFields& field, vOCueCardData& card);
void readFields(const JsonFields& field, SoftCurrencyPack& pack);
void readFields(const JsonFields& field, HardCurrencyPack& pack);
void readFields(const JsonFields& field, vOShopCardData& card);
void readFields(const JsonFields& field, vOShopCardDataV2& card);

// The record is created with its default values and then filled in place. It is shared from the
// start, which lets the same function serve list entries and single nested records.
template <class Record>
std::shared_ptr<Record> readRecord(const Json& json) {
    auto record = std::make_shared<Record>();
    readFields(JsonFields(json), *record);
    return record;
}

template <class Record>
RecordList<Record> readList(const Json& json) {
    RecordList<Record> records;
    // Iterating a JSON object yields its values without the keys, and an array yields its
    // elements, so one loop reads both the outer object of an asset and a nested array.
    for (const Json& value : json)
        records.push_back(readRecord<Record>(value));
    return records;
}

/// By name or by number.
template <class Enum>
Enum readEnum(const Json& json) {
    // Numbers are converted directly; the check by name below applies to strings alone.
    if (!json.is_string())
        return json.get<Enum>();
    const auto name = json.get<std::string>();
    // An unknown name comes back as `None`, which is also a real member. Turning the member back
    // into its name tells the two apart: an unknown "Foo" gives `None`, whose name is not "Foo",
    // so it throws. The comparison also insists on the exact spelling.
    const Enum member = ToEnum(name, Enum::None);
    if (nameOf(member) != name)
        throw std::invalid_argument("Unknown name in the start-up data: " + name);
    return member;
}

Color readColor(const Json& json) {
    // A colour made of decimal digits alone may stand in the file as a number. `dump` writes
    // 336699 as the text "336699", which then reads like any other six digits. Strings take the
    // other branch because `dump` would put quotes around them.
    return ColorConverter::read(json.is_string() ? json.get<std::string>() : json.dump());
}

Vec2 readVector(const Json& json) {
    // A missing coordinate counts as 0, so {"x": 3} gives (3, 0).
    return {json.value("x", 0.0F), json.value("y", 0.0F)};
}

void readFields(const JsonFields& field, vOBoosterData& booster) {
    // The key is the spelling used in the asset, prefix included. A member may be renamed freely,
    // but its key has to stay as the data has it.
    field("m_nCueID", booster.m_nCueID);
    field("m_nMinRequiredCueLevel", booster.m_nMinRequiredCueLevel);
    field("m_vBoostFactor", booster.m_vBoostFactor);
}

void readFields(const JsonFields& field, vOGatedWagerData& wager) {
    // Read for each entry of a location's `GatedWagerData`, not as a start-up list of its own.
    field("RoomId", wager.RoomId);
    field("NormalWagerAmount", wager.NormalWagerAmount);
    field("HighestGatedWagerAmount", wager.HighestGatedWagerAmount);
    field("GatedWagerId", wager.GatedWagerId);
    field("RequiredCueLevel", wager.RequiredCueLevel);
    field("RequiredCueFamily", wager.RequiredCueFamily);
    field("RequiredCueId", wager.RequiredCueId);
    field("RequiredRarity", wager.RequiredRarity);
    field("IsSuperGatedWager", wager.IsSuperGatedWager);
    field("Length", wager.Length);
    field("Order", wager.Order);
}

void readFields(const JsonFields& field, vOLocationData& location) {
    // The third argument is the function that converts the value; fields without one are left to
    // the default conversion of `JsonFields`.
    field("NavigationGroup", location.NavigationGroup, readEnum<NavigationGroups>);
    field("Name", location.Name);
    field("ImagePath", location.ImagePath);
    field("Active", location.Active);
    field("Enabled", location.Enabled);
    field("RoomId", location.RoomId);
    field("BundleId", location.BundleId);
    field("RoomName", location.RoomName);
    field("Id", location.Id);
    field("CurrentProgress", location.CurrentProgress);
    field("ProgressRequirement", location.ProgressRequirement);
    field("TotalProgress", location.TotalProgress);
    field("ExpiryTimestamp", location.ExpiryTimestamp);
    field("StartTimestamp", location.StartTimestamp);
    field("EntryFee", location.EntryFee);
    field("CueIdBooster", location.CueIdBooster);
    field("BoostFactor", location.BoostFactor);
    // `readList` calls `readRecord` for each booster, so the location ends up holding shared
    // records, just as the outer list does.
    field("BoosterData", location.BoosterData, readList<vOBoosterData>);
    field("IsDummy", location.IsDummy);
    field("RoomUnlockDivision", location.RoomUnlockDivision);
    field("Order", location.Order);
    field("GatedWagerData", location.GatedWagerData, readList<vOGatedWagerData>);
    field("GatedWagerId", location.GatedWagerId);
    field("GatedWagerIds", location.GatedWagerIds);
    field("IsSeasonRoom", location.IsSeasonRoom);
    field("SeasonRoomID", location.SeasonRoomID);
    field("IsPracticeRoom", location.IsPracticeRoom);
    field("IsArcadeRoom", location.IsArcadeRoom);
    field("IsScheduled", location.IsScheduled);
}

void readFields(const JsonFields& field, voNavigationData& button) {
    field("Name", button.Name);
    // Both enums accept a name or a number, and a misspelt name stops the whole list with an
    // exception instead of dropping one button.
    field("NavigationId", button.NavigationId, readEnum<NavigationButtonId>);
    field("NavigationGroup", button.NavigationGroup, readEnum<NavigationGroups>);
    field("ImagePath", button.ImagePath);
    field("Active", button.Active);
    field("Enabled", button.Enabled);
}

void readFields(const JsonFields& field, vOCueCardData& card) {
    // Goes through `readColor` so that the digits may be given as a string or as a number.
    field("Pcolor", card.Pcolor, readColor);
    field("Scolor", card.Scolor, readColor);
    field("Type", card.Type);
    field("Tier", card.Tier);
    field("MaxRank", card.MaxRank);
    field("CurrentRank", card.CurrentRank);
    field("Id", card.Id);
    field("CardName", card.CardName);
    field("Level", card.Level);
    field("Progress", card.Progress);
    field("ImageUrl", card.ImageUrl);
    field("NextRequirement", card.NextRequirement);
    field("Description", card.Description);
    field("GraphicIndex", card.GraphicIndex);
    field("Power", card.Power);
    field("Spin", card.Spin);
    field("Accuracy", card.Accuracy);
    field("Time", card.Time);
    field("IsInInventory", card.IsInInventory);
}

void readFields(const JsonFields& field, SoftCurrencyPack& pack) {
    // The keys of both pack types begin in lower case, unlike those of the cards that contain
    // them.
    field("id", pack.id);
    field("bundleId", pack.bundleId);
    field("displayName", pack.displayName);
    field("identifier", pack.identifier);
    field("order", pack.order);
    field("hardCurrencyPrice", pack.hardCurrencyPrice);
    field("videoProduct", pack.videoProduct);
    field("amount", pack.amount);
}

void readFields(const JsonFields& field, HardCurrencyPack& pack) {
    field("bundleId", pack.bundleId);
    field("order", pack.order);
    field("iapIdentifier", pack.iapIdentifier);
    field("normalDiscountLabel", pack.normalDiscountLabel);
    field("hardCurrencyGiven", pack.hardCurrencyGiven);
    field("videoProduct", pack.videoProduct);
    field("discount", pack.discount);
}

void readFields(const JsonFields& field, vOShopCardData& card) {
    field("Type", card.Type);
    field("Id", card.Id);
    field("CardName", card.CardName);
    field("Level", card.Level);
    field("ImageUrl", card.ImageUrl);
    field("Price", card.Price);
    field("Order", card.Order);
    field("Description", card.Description);
    // A pack is a single nested object, so `readRecord` is used here and not `readList`; the card
    // gets a shared pointer to it.
    field("SoftCurrencyPack", card.SoftCurrencyPack, readRecord<SoftCurrencyPack>);
    field("HardCurrencyPack", card.HardCurrencyPack, readRecord<HardCurrencyPack>);
    field("CueCategory", card.CueCategory);
    field("IsFree", card.IsFree);
    field("FreeId", card.FreeId);
    field("TimeDisplay", card.TimeDisplay);
}

void readFields(const JsonFields& field, vOShopCardDataV2& card) {
    // This card is flat: apart from the division requirement at the end, every field is read
    // without a reader of its own.
    field("AppstoreId", card.AppstoreId);
    field("StoreId", card.StoreId);
    field("Gems", card.Gems);
    field("CuecaseId", card.CuecaseId);
    field("Gold", card.Gold);
    field("Cost", card.Cost);
    field("CostString", card.CostString);
    field("Id", card.Id);
    field("TypeCountDisplay", card.TypeCountDisplay);
    field("Currency", card.Currency);
    field("Order", card.Order);
    field("StartTimestamp", card.StartTimestamp);
    field("Cover", card.Cover);
    field("Name", card.Name);
    field("EndTimestamp", card.EndTimestamp);
    field("PlaystoreId", card.PlaystoreId);
    field("Description", card.Description);
    field("Active", card.Active);
    field("OfferCount", card.OfferCount);
    field("IsLong", card.IsLong);
    field("IsFree", card.IsFree);
    field("Price", card.Price);
    field("TimeDisplay", card.TimeDisplay);
    field("FreeId", card.FreeId);
    field("FreeLootcaseId", card.FreeLootcaseId);
    field("Rarity", card.Rarity);
    field("RarityDescription", card.RarityDescription);
    field("PayloadType", card.PayloadType);
    field("ShopOfferId", card.ShopOfferId);
    field("ReelColumn", card.ReelColumn);
    field("Size", card.Size);
    field("WholeTitle", card.WholeTitle);
    field("Title", card.Title);
    field("SubTypeTitle", card.SubTypeTitle);
    // Stored in the data as an object with x and y, so {"x": 3, "y": 8} becomes the vector (3, 8).
    field("MinMaxDivisionRequirement", card.MinMaxDivisionRequirement, readVector);
}

} // namespace

template <class Record>
RecordList<Record> readStartupRecords(std::string_view jsonText) {
    // Empty text is not valid JSON, so it has to be caught before the parser sees it.
    return jsonText.empty() ? RecordList<Record>{} : readList<Record>(tindral::files::parseJson<Json>(jsonText));
}

// The template's body is visible in this source file alone, so other files can link only against
// the types listed here. A further record type needs its line here as well as a `readFields`
// overload with its early declaration.
template RecordList<voNavigationData> readStartupRecords(std::string_view);
template RecordList<vOLocationData> readStartupRecords(std::string_view);
template RecordList<vOCueCardData> readStartupRecords(std::string_view);
template RecordList<vOShopCardData> readStartupRecords(std::string_view);
template RecordList<vOShopCardDataV2> readStartupRecords(std::string_view);

Color ColorConverter::read(std::string_view text) {
    constexpr std::size_t digits = 6;
    // Six characters are taken as bare digits and get the missing sign: "FF8800" becomes
    // "#FF8800". Text of another length, such as "#FF8800" with its seven characters, is passed on
    // as it is.
    return QuorvelTools::HexToColorNoAlpha((text.size() == digits ? "#" : "") + std::string(text));
}

std::string ColorConverter::write(Color color) {
    // Drops the leading sign so that the six digits remain, the form to which `read` adds the sign
    // again.
    return MiscExtensions::ToHex(color).substr(1);
}

} // namespace quorvel
