/*
 * Turns the JSON arrays of game content into typed entries and answers lookups on them. A getter
 * calls load, which reads its array once, fills each entry through the readFields overload for its
 * type and keeps the vector in a Cache; first or firstOrZero then scans that vector. The pointers
 * handed out point into the cached vector, so callers must not delete them. Pictures come either
 * from a sprite name read along with the entry or from an atlas when a sprite is asked for.
 * LeaderboardResourceFullscript has a loader of its own, because its file may be absent and names
 * picture files.
 */
#include "base/Instances.h"
#include "base/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "game/model/content/AvatarFrameResource.h"
#include "game/model/content/AvatarResource.h"
#include "game/model/content/BadgeResource.h"
#include "game/model/content/CueBorder.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/content/GameAnimationVFXResource.h"
#include "game/model/content/GameIconResource.h"
#include "game/model/content/LeaderboardResource.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/content/LootboxesResource.h"
#include "game/model/content/SeasonRoomResource.h"
#include "game/model/content/ShopResourceProduct.h"
#include "game/model/tools/JsonFields.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

// Each database is one JSON array in data/content, read at first use. A lookup gives the first match, or null.

namespace {

// Used as the converter for picture fields, so the sprite is looked up while the database loads
// and is then kept in the entry.
Sprite readSprite(const Json& name) {
    return Sprite::named(name.get<std::string>());
}

// Looks the atlas up at each call, and an atlas that is not found gives an empty Sprite instead of
// an error.
Sprite atlasSprite(std::string_view atlasName, std::string_view spriteName) {
    const auto atlas = SpriteAtlas::find(atlasName);
    return atlas ? atlas->sprite(spriteName) : Sprite{};
}

// load picks among these overloads by the type of the entry. A new overload has to stand above
// load: argument-dependent lookup does not search an unnamed namespace, so load sees just the ones
// declared before it. The quoted names are the JSON's and must match its spelling.
void readFields(const JsonFields& field, AvatarFrameResource& entry) {
    field("AvatarFrameId", entry.AvatarFrameId);
    field("AvatarFrameStringId", entry.AvatarFrameStringId);
    field("Description", entry.Description);
}

void readFields(const JsonFields& field, AvatarResource& entry) {
    field("AvatarId", entry.AvatarId);
    field("AvatarStringId", entry.AvatarStringId);
    field("Description", entry.Description);
    field("UnlockDivision", entry.UnlockDivision);
    field("UnlockDivisionName", entry.UnlockDivisionName);
}

void readFields(const JsonFields& field, BadgeResource& entry) {
    field("BadgeId", entry.BadgeId);
    field("BadgeStringId", entry.BadgeStringId);
    field("BadgeImage", entry.BadgeImage, readSprite);
    field("Description", entry.Description);
}

void readFields(const JsonFields& field, CueBorder& entry) {
    field("BundleId", entry.BundleId);
    field("BorderDisplayId", entry.BorderDisplayId);
    field("Description", entry.Description);
}

void readFields(const JsonFields& field, CueListImageResource& entry) {
    field("BundleId", entry.BundleId);
    field("DisplayName", entry.DisplayName);
    field("LocalizationKey", entry.LocalizationKey);
    field("FamilyName", entry.FamilyName);
    field("FamilyId", entry.FamilyId);
    // The two ids name pictures in different atlases: GetCueCardSprite looks for the card in
    // CueCardsAtlas3, and GetCueSprite for the cue in CuesAtlas6.
    field("CueCardStringId", entry.CueCardStringId);
    field("CueStringId", entry.CueStringId);
    field("CueCategory", entry.CueCategory);
    field("RewardType", entry.RewardType);
}

void readFields(const JsonFields& field, GameAnimationVFXResource& entry) {
    field("CueId", entry.CueId);
    field("CueName", entry.CueName);
    field("EffectTemplate", entry.EffectTemplate);
}

void readFields(const JsonFields& field, GameIconResource& entry) {
    field("ResourceId", entry.ResourceId);
    field("Category", entry.Category);
    field("TypeIcon", entry.TypeIcon);
    field("DisplayName", entry.DisplayName);
    field("CommonType", entry.CommonType);
    field("GameIconResourceSprite", entry.GameIconResourceSprite, readSprite);
}

void readFields(const JsonFields& field, LootboxesResource& entry) {
    field("BundleId", entry.BundleId);
    field("LootImage", entry.LootImage, readSprite);
    field("CueCategory", entry.CueCategory);
}

void readFields(const JsonFields& field, LootBoxesCoverResource& entry) {
    field("CoverId", entry.CoverId);
    field("CoverName", entry.CoverName);
    field("LocalizationKey", entry.LocalizationKey);
    field("FamilyName", entry.FamilyName);
    field("FamilyId", entry.FamilyId);
    field("LootCoverStringId", entry.LootCoverStringId);
    field("LootCoverImage", entry.LootCoverImage, readSprite);
    field("CueCategory", entry.CueCategory);
}

void readFields(const JsonFields& field, SeasonRoomResource& entry) {
    field("seasonRoomId", entry.seasonRoomId);
    field("DisplayName", entry.DisplayName);
    field("LocalizationKey", entry.LocalizationKey);
    field("FamilyName", entry.FamilyName);
    field("seasonBgRoomStringId", entry.seasonBgRoomStringId);
    field("seasonLogoRoomStringId", entry.seasonLogoRoomStringId);
}

void readFields(const JsonFields& field, LeaderboardResource& entry) {
    field("DivisionId", entry.DivisionId);
    field("DivisionName", entry.DivisionName);
    field("HeaderImage", entry.HeaderImage, readSprite);
    field("BackgroundImage", entry.BackgroundImage, readSprite);
    field("Description", entry.Description);
}

void readFields(const JsonFields& field, ShopResourceProduct& entry) {
    field("BundleId", entry.BundleId);
    field("DisplayName", entry.DisplayName);
    field("Icon", entry.Icon, readSprite);
    field("ImageSprite", entry.ImageSprite, readSprite);
}

template <class Entry>
struct Cache {
    // Empty means not read yet. An array without entries is stored as an empty vector, so it is
    // not read again at each lookup.
    std::optional<std::vector<Entry>> entries;
};

// The cache is chosen by Entry alone, and `database` matters only until that cache is filled. Two
// databases must therefore not share an entry type: the second would get the entries of the first.
template <class Entry>
const std::vector<Entry>& load(const char* database) {
    auto& cached = instanceOf<Cache<Entry>>().entries;
    if (!cached) {
        // Filled apart from the cache and moved in when complete. If reading an entry throws, the
        // cache stays empty and the next call starts over, instead of finding half a database.
        std::vector<Entry> entries;
        for (const Json& json : Resources::json(std::string("data/content/") + database))
            readFields(JsonFields(json), entries.emplace_back());
        cached = std::move(entries);
    }
    return *cached;
}

// `field` may be a pointer to a member or a function of the entry, since std::invoke takes both.
// The scan goes in file order, so with duplicate keys the earlier entry wins.
template <class Entry, class Field, class Key>
const Entry* first(const std::vector<Entry>& entries, Field field, const Key& key) {
    for (const Entry& entry : entries) {
        if (std::invoke(field, entry) == key)
            return &entry;
    }
    return nullptr;
}

// An id without an entry gives the entry with id 0, and null when there is none of those either,
// so callers still have to expect null. The id stays 64 bits wide in the comparison: 4294967297
// does not match an int id of 1, as it would if cut to 32 bits.
template <class Entry, class Field>
const Entry* firstOrZero(const std::vector<Entry>& entries, Field field, std::int64_t id) {
    const Entry* found = first(entries, field, id);
    return found ? found : first(entries, field, 0);
}

// Lets the sprite getters below pass on a failed lookup as an empty Sprite, without testing for
// null themselves.
Sprite cardOf(const CueListImageResource* entry) {
    return entry ? entry->GetCueCardSprite() : Sprite{};
}

} // namespace

// The string id doubles as the sprite's name in the atlas. Avatars use the same atlas, so a frame
// and an avatar with equal string ids would show the same picture.
Sprite AvatarFrameResource::GetSprite() const {
    return atlasSprite("HomeAtlas2", AvatarFrameStringId);
}

const std::vector<AvatarFrameResource>& AvatarFrameResource::Database::GetAvatarFrames() {
    return load<AvatarFrameResource>("avatarframes");
}

const AvatarFrameResource* AvatarFrameResource::Database::GetAvatarFrameById(std::int64_t frameId) {
    return firstOrZero(GetAvatarFrames(), &AvatarFrameResource::AvatarFrameId, frameId);
}

// Unlike the lookup by number, this one has no fallback: an unknown string id gives null.
const AvatarFrameResource* AvatarFrameResource::Database::GetAvatarFrameByStringId(std::string_view stringId) {
    return first(GetAvatarFrames(), &AvatarFrameResource::AvatarFrameStringId, stringId);
}

Sprite AvatarResource::GetSprite() const {
    return atlasSprite("HomeAtlas2", AvatarStringId);
}

const std::vector<AvatarResource>& AvatarResource::Database::GetAvatars() {
    return load<AvatarResource>("avatars");
}

const AvatarResource* AvatarResource::Database::GetAvatarById(std::int64_t avatarId) {
    return firstOrZero(GetAvatars(), &AvatarResource::AvatarId, avatarId);
}

const AvatarResource* AvatarResource::Database::GetAvatarByStringId(std::string_view stringId) {
    return first(GetAvatars(), &AvatarResource::AvatarStringId, stringId);
}

const std::vector<BadgeResource>& BadgeResource::Database::GetBadgeFrames() {
    return load<BadgeResource>("badges");
}

// Gives null for an id without a badge, where avatars and their frames fall back to entry 0.
const BadgeResource* BadgeResource::Database::GetBadgeFrameById(std::int64_t badgeId) {
    return first(GetBadgeFrames(), &BadgeResource::BadgeId, badgeId);
}

const BadgeResource* BadgeResource::Database::GetBadgeFrameByStringId(std::string_view stringId) {
    return first(GetBadgeFrames(), &BadgeResource::BadgeStringId, stringId);
}

Sprite CueBorder::GetSprite() const {
    return atlasSprite("CueCardsFramesAtlas4", BorderDisplayId);
}

const std::vector<CueBorder>& CueBorder::Database::GetCueBorders() {
    return load<CueBorder>("cue_border_resource");
}

const CueBorder* CueBorder::Database::GetCueBorderById(int bundleId) {
    return first(GetCueBorders(), &CueBorder::BundleId, bundleId);
}

Sprite CueListImageResource::GetCueCardSprite() const {
    return atlasSprite("CueCardsAtlas3", CueCardStringId);
}

Sprite CueListImageResource::GetCueSprite() const {
    return atlasSprite("CuesAtlas6", CueStringId);
}

// DisplayName takes the place that the English text has in a Message. The entry itself is left as
// it was read.
std::string CueListImageResource::GetLocalizedName() const {
    return QuorvelLocalization::Translate(LocalizationKey, DisplayName);
}

const std::vector<CueListImageResource>& CueListImageResource::Database::GetImageForCueList() {
    return load<CueListImageResource>("cuecards");
}

// Compares with the name as the JSON gives it. A result of GetLocalizedName may be translated and
// then finds nothing.
const CueListImageResource* CueListImageResource::Database::GetCueByDisplayName(std::string_view displayName) {
    return first(GetImageForCueList(), &CueListImageResource::DisplayName, displayName);
}

// Gems and gold are entries of the cue card list too, told apart by their RewardType. The first
// entry of the type stands for it.
const CueListImageResource* CueListImageResource::Database::GetGemResource() {
    return first(GetImageForCueList(), &CueListImageResource::RewardType, TypeIcon::gem);
}

const CueListImageResource* CueListImageResource::Database::GetGoldResource() {
    return first(GetImageForCueList(), &CueListImageResource::RewardType, TypeIcon::gold);
}

const CueListImageResource* CueListImageResource::Database::GetCueByBundleId(std::int64_t bundleId) {
    return first(GetImageForCueList(), &CueListImageResource::BundleId, bundleId);
}

// Turns each entry's number into text instead of parsing the argument, so no input can fail to
// parse. "12" finds bundle 12, while "012" or a word finds nothing.
const CueListImageResource* CueListImageResource::Database::GetCueByBundleId(std::string_view bundleId) {
    return first(
        GetImageForCueList(), [](const auto& entry) { return std::to_string(entry.BundleId); }, bundleId);
}

// An unknown bundle gives an empty Sprite.
Sprite CueListImageResource::Database::GetSpriteCueByBundleId(std::string_view bundleId) {
    return cardOf(GetCueByBundleId(bundleId));
}

Sprite CueListImageResource::Database::GetSpriteGem() {
    return cardOf(GetGemResource());
}

Sprite CueListImageResource::Database::GetSpriteGold() {
    return cardOf(GetGoldResource());
}

const std::vector<GameAnimationVFXResource>& GameAnimationVFXResource::Database::GetVFXList() {
    return load<GameAnimationVFXResource>("gamevfx_resource");
}

// A cue without an entry of its own gets the effect listed under cue 0, if there is one.
const GameAnimationVFXResource* GameAnimationVFXResource::Database::GetVFXById(std::int64_t cueId) {
    return firstOrZero(GetVFXList(), &GameAnimationVFXResource::CueId, cueId);
}

const std::vector<GameIconResource>& GameIconResource::Database::GetImageForResourceList() {
    return load<GameIconResource>("gameeconomy");
}

const GameIconResource* GameIconResource::Database::GetCueByResourceId(int resourceId) {
    return first(GetImageForResourceList(), &GameIconResource::ResourceId, resourceId);
}

// The type is written with its namespace because GameIconResource has a member called TypeIcon,
// which would hide it here.
const GameIconResource* GameIconResource::Database::GetByTypeIcon(quorvel::TypeIcon typeIcon) {
    return first(GetImageForResourceList(), &GameIconResource::TypeIcon, typeIcon);
}

// Ignores upper and lower case by lowering both sides. The argument is lowered once, the entry's
// type anew for each entry compared.
const GameIconResource* GameIconResource::Database::GetByCommonType(std::string_view commonType) {
    const auto lowerType = [](const auto& entry) { return strings::lower(entry.CommonType); };
    return first(GetImageForResourceList(), lowerType, strings::lower(commonType));
}

const std::vector<LootboxesResource>& LootboxesResource::Database::GetLootBoxes() {
    return load<LootboxesResource>("lootboxes");
}

// Several boxes may share a category; the one that comes first in the file is returned.
const LootboxesResource* LootboxesResource::Database::GetLootboxesCategory(quorvel::CueCategory category) {
    return first(GetLootBoxes(), &LootboxesResource::CueCategory, category);
}

const LootboxesResource* LootboxesResource::Database::GetLootboxesByBundleId(int bundleId) {
    return first(GetLootBoxes(), &LootboxesResource::BundleId, bundleId);
}

Sprite LootBoxesCoverResource::GetSprite() const {
    return atlasSprite("LootCoverAtlas5", LootCoverStringId);
}

std::string LootBoxesCoverResource::GetLocalizedName() const {
    return QuorvelLocalization::Translate(LocalizationKey, CoverName);
}

const std::vector<LootBoxesCoverResource>& LootBoxesCoverResource::Database::GetCovers() {
    return load<LootBoxesCoverResource>("lootcover");
}

const LootBoxesCoverResource* LootBoxesCoverResource::Database::GetCoverById(int coverId) {
    return first(GetCovers(), &LootBoxesCoverResource::CoverId, coverId);
}

const LootBoxesCoverResource* LootBoxesCoverResource::Database::GetCoverByRarityAndId(int rarity, int coverId) {
    constexpr int commonCover = 16;
    constexpr int uncommonCover = 17;
    if (const auto* cover = GetCoverById(coverId))
        return cover;
    const auto category = static_cast<quorvel::CueCategory>(rarity);
    if (category == quorvel::CueCategory::Common)
        return GetCoverById(commonCover);
    return category == quorvel::CueCategory::Uncommon ? GetCoverById(uncommonCover) : nullptr;
}

// Background and logo lie in the same atlas and differ only in the string id used.
Sprite SeasonRoomResource::GetSeasonRoomBgAssetSprite() const {
    return atlasSprite("SeasonRoomAtlas7", seasonBgRoomStringId);
}

Sprite SeasonRoomResource::GetSeasonRoomLogoSprite() const {
    return atlasSprite("SeasonRoomAtlas7", seasonLogoRoomStringId);
}

std::string SeasonRoomResource::GetLocalizedName() const {
    return QuorvelLocalization::Translate(LocalizationKey, DisplayName);
}

const std::vector<SeasonRoomResource>& SeasonRoomResource::Database::GetSeasonRoomList() {
    return load<SeasonRoomResource>("seasonroom_data");
}

// Expects the untranslated DisplayName, not the text from GetLocalizedName.
const SeasonRoomResource* SeasonRoomResource::Database::GetSeasonRoomByDisplayName(std::string_view displayName) {
    return first(GetSeasonRoomList(), &SeasonRoomResource::DisplayName, displayName);
}

// Returns the whole entry, not just a background; the picture comes from its
// GetSeasonRoomBgAssetSprite.
const SeasonRoomResource* SeasonRoomResource::Database::GetSeasonRoomBackgroundBySeasonRoomId(SeasonRoomID id) {
    return first(GetSeasonRoomList(), &SeasonRoomResource::seasonRoomId, id);
}

const std::vector<LeaderboardResource>& LeaderboardResource::Database::GetLeaderboardDataObject() {
    return load<LeaderboardResource>("leaderboards");
}

// A division without an entry gets the header and background of division 0.
const LeaderboardResource* LeaderboardResource::Database::GetLeaderboardObjectByDivisionId(std::int64_t divisionId) {
    return firstOrZero(GetLeaderboardDataObject(), &LeaderboardResource::DivisionId, divisionId);
}

const LeaderboardResource* LeaderboardResource::Database::GetLeaderboardObjectByName(std::string_view divisionName) {
    return first(GetLeaderboardDataObject(), &LeaderboardResource::DivisionName, divisionName);
}

const std::vector<ShopResourceProduct>& ShopResourceProduct::Database::GetShopResourceProducts() {
    return load<ShopResourceProduct>("shopresource");
}

// The twenty gold packs share four entries, in five runs of four: 1000 to 1003 map to 9 to 12, and
// 1004 starts at 9 again. For 1006, (1006 - 1000) % 4 + 9 gives 11. The entry returned then
// carries bundle id 11, not 1006, so callers must not read the pack's id back from it. An id
// outside 1000 to 1019 is looked up unchanged.
const ShopResourceProduct* ShopResourceProduct::Database::GetShopResourceProductByBundleId(std::int64_t bundleId) {
    constexpr int firstGoldPack = 1000;
    constexpr int lastGoldPack = 1019;
    constexpr int packSizes = 4;
    constexpr int firstGoldPicture = 9;
    if (bundleId >= firstGoldPack && bundleId <= lastGoldPack)
        bundleId = (bundleId - firstGoldPack) % packSizes + firstGoldPicture;
    return first(GetShopResourceProducts(), &ShopResourceProduct::BundleId, bundleId);
}

// Returns a pointer because the file may be absent, which gives null. That outcome is not cached,
// so a later call looks for the file again and can still find it.
const std::vector<LeaderboardResourceFullscript>* LeaderboardResourceFullscript::Database::GetAvatarFrames() {
    auto& cached = instanceOf<Cache<LeaderboardResourceFullscript>>().entries;
    if (cached)
        return &*cached;
    const auto text = Resources::findText("data/content/data/leaderboardResources.json");
    if (!text)
        return nullptr;

    // A picture that cannot be loaded ends the whole read with an exception that names its path.
    // As the cache is filled last, nothing of that attempt is kept.
    const auto loadSprite = [](const Json& path) {
        Sprite sprite = QuorvelTools::LoadTextureFromFile(path);
        if (!sprite)
            throw std::runtime_error("Cannot read the picture " + path.get<std::string>());
        return sprite;
    };
    // Only an absent file is let pass. Text that is not valid JSON throws here, and a missing
    // "leaderboardResources" throws in the loop below.
    const Json file = Json::parse(*text);
    std::vector<LeaderboardResourceFullscript> entries;
    for (const Json& json : file.at("leaderboardResources")) {
        const JsonFields field(json);
        // The reference holds for this round only, since the next emplace_back may move the
        // entries.
        auto& entry = entries.emplace_back();
        field("DivisionId", entry.DivisionId);
        field("DivisionName", entry.DivisionName);
        // The JSON names differ from the members here: HeaderImagePath and BackgroundImagePath
        // hold paths, which loadSprite turns into the pictures stored.
        field("HeaderImagePath", entry.HeaderImage, loadSprite);
        field("BackgroundImagePath", entry.BackgroundImage, loadSprite);
        field("Description", entry.Description);
    }
    // Moving the vector does not copy the entries, and the address returned is that of the cached
    // one, the same as later calls give.
    return &cached.emplace(std::move(entries));
}

// Null can mean that the file is absent, or that it has neither this division nor division 0. The
// member pointer is that of LeaderboardResource, whose fields these entries share.
const LeaderboardResourceFullscript*
LeaderboardResourceFullscript::Database::GetLeaderboardObjectByDivisionId(std::int64_t divisionId) {
    const auto* entries = GetAvatarFrames();
    return entries ? firstOrZero(*entries, &LeaderboardResource::DivisionId, divisionId) : nullptr;
}

// An unknown name gives null, as does an absent file; there is no fallback to division 0.
const LeaderboardResourceFullscript*
LeaderboardResourceFullscript::Database::GetLeaderboardObjectByName(std::string_view divisionName) {
    const auto* entries = GetAvatarFrames();
    return entries ? first(*entries, &LeaderboardResource::DivisionName, divisionName) : nullptr;
}

} // namespace quorvel
