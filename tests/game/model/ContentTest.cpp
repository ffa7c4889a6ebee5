/*
 * Walks the content databases and start-up files to prove that their pictures load and their names
 * are translated, then pins down what lookups do with ids they do not hold. The sweep runs through
 * expectPictures, which takes a list and the getters to try on each entry. The last test points
 * Resources at a temporary folder and writes its own leaderboard file there, to follow one
 * database through a missing file, a damaged picture and a good one.
 */
#include "engine/assets/Resources.h"
#include "engine/localization/Localization.h"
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
#include "game/model/records/StartupRecords.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/records/vOShopCardData.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/records/voNavigationData.h"
#include "game/model/tools/QuorvelTools.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace quorvel {
namespace {

// Calls each getter through std::invoke, so member functions, data members and lambdas can be
// mixed in one call. Each result is tested as a bool, and the fold stops at the first failure for
// an entry. An empty list fails too, as the loop would otherwise pass without checking anything.
template <class List, class... Pictures>
void expectPictures(const List& entries, Pictures... pictures) {
    EXPECT_FALSE(entries.empty());
    for (std::size_t index = 0; const auto& entry : entries) {
        EXPECT_TRUE((std::invoke(pictures, entry) && ...)) << typeid(entry).name() << " " << index;
        // Compiled only for entries that have the key themselves. Start-up records are held by
        // pointer, so the pointer has no such member and the term check drops out for them.
        if constexpr (requires { entry.LocalizationKey; }) {
            EXPECT_EQ(Localization::find(entry.LocalizationKey), entry.GetLocalizedName());
        }
        ++index;
    }
}

template <class Record>
RecordList<Record> startup(const std::string& name) {
    return readStartupRecords<Record>(QuorvelTools::LoadJSONFromResource("data/" + name));
}

TEST(Content, EveryEntryHasItsPicturesAndItsTerm) {
    expectPictures(AvatarResource::Database::GetAvatars(), &AvatarResource::GetSprite);
    expectPictures(AvatarFrameResource::Database::GetAvatarFrames(), &AvatarFrameResource::GetSprite);
    expectPictures(BadgeResource::Database::GetBadgeFrames(), &BadgeResource::BadgeImage);
    expectPictures(CueBorder::Database::GetCueBorders(), &CueBorder::GetSprite);
    // The second getter demands a cue sprite only from entries of type cuecard; for other types
    // its first half is already true.
    expectPictures(CueListImageResource::Database::GetImageForCueList(), &CueListImageResource::GetCueCardSprite,
                   [](const auto& entry) { return entry.RewardType != TypeIcon::cuecard || entry.GetCueSprite(); });
    expectPictures(GameIconResource::Database::GetImageForResourceList(), &GameIconResource::GameIconResourceSprite);
    expectPictures(LeaderboardResource::Database::GetLeaderboardDataObject(), &LeaderboardResource::HeaderImage,
                   &LeaderboardResource::BackgroundImage);
    expectPictures(LootBoxesCoverResource::Database::GetCovers(), &LootBoxesCoverResource::GetSprite,
                   &LootBoxesCoverResource::LootCoverImage);
    expectPictures(LootboxesResource::Database::GetLootBoxes(), &LootboxesResource::LootImage);
    expectPictures(SeasonRoomResource::Database::GetSeasonRoomList(), &SeasonRoomResource::GetSeasonRoomBgAssetSprite,
                   &SeasonRoomResource::GetSeasonRoomLogoSprite);
    expectPictures(ShopResourceProduct::Database::GetShopResourceProducts(), &ShopResourceProduct::Icon,
                   &ShopResourceProduct::ImageSprite);
}

TEST(Content, TheStartUpAssetsLoadAndNamePicturesThatExist) {
    using QuorvelTools::LoadTextureFromResources;
    const auto byUrl = [](const auto& card) { return LoadTextureFromResources(card->ImageUrl); };
    expectPictures(startup<vOLocationData>("locationStartup"),
                   [](const auto& room) { return LoadTextureFromResources(room->ImagePath); });
    expectPictures(startup<vOCueCardData>("cueStartup"), byUrl);
    expectPictures(startup<vOShopCardData>("shopStartup"), byUrl);
    EXPECT_FALSE(startup<voNavigationData>("navigationStartup").empty());
    // A start-up file that does not exist yields an empty list rather than an exception, which is
    // also why expectPictures rejects empty lists.
    EXPECT_TRUE(startup<voNavigationData>("missing").empty());
}

TEST(Content, LookupsFallBackWhereTheyShould) {
    // The databases differ on unknown ids: avatars fall back to avatar 0, while badges and effects
    // return null, so callers of those must check.
    EXPECT_EQ(AvatarResource::Database::GetAvatarById(999)->AvatarId, 0);
    EXPECT_EQ(BadgeResource::Database::GetBadgeFrameById(999), nullptr);
    EXPECT_EQ(GameAnimationVFXResource::Database::GetVFXById(301), nullptr);
    EXPECT_EQ(GameIconResource::Database::GetByCommonType("GEM")->TypeIcon, TypeIcon::gem);

    using Cues = CueListImageResource::Database;
    EXPECT_EQ(Cues::GetCueByBundleId("7")->BundleId, 7);
    // The id is compared as text, not parsed: "7" finds bundle 7, but "007" finds nothing although
    // it is the same number.
    EXPECT_EQ(Cues::GetCueByBundleId("007"), nullptr);
    EXPECT_EQ(Cues::GetCueByDisplayName("Default Cue")->BundleId, 301);

    using Covers = LootBoxesCoverResource::Database;
    EXPECT_EQ(Covers::GetCoverByRarityAndId(1, 3)->CoverId, 3);
    // Each rarity has its own fallback cover, 16 for rarity 1 and 17 for rarity 2; rarity 3 has
    // none and gives null.
    EXPECT_EQ(Covers::GetCoverByRarityAndId(1, 999)->CoverId, 16);
    EXPECT_EQ(Covers::GetCoverByRarityAndId(2, 999)->CoverId, 17);
    EXPECT_EQ(Covers::GetCoverByRarityAndId(3, 999), nullptr);

    // The entry found may carry another BundleId than the one asked for: 1005 leads to the entry
    // of bundle 10, while 1030 leads nowhere.
    EXPECT_EQ(ShopResourceProduct::Database::GetShopResourceProductByBundleId(1005)->BundleId, 10);
    EXPECT_EQ(ShopResourceProduct::Database::GetShopResourceProductByBundleId(1020)->ImageSprite.name(), "shop_gems_1");
    EXPECT_EQ(ShopResourceProduct::Database::GetShopResourceProductByBundleId(1030), nullptr);
}

TEST(Content, LeaderboardsFromAFileLoadWholeOrNotAtAll) {
    using Database = LeaderboardResourceFullscript::Database;
    // Taken before the root moves, because the temporary folder holds no badge_1 to find by name.
    const Sprite picture = Sprite::named("badge_1");
    const TemporaryFolder content;
    Resources::setRoot(content.path());
    // Writes a leaderboard file with a single entry, for division 0, whose header is the given
    // path. The doubled braces are fmt's escape for literal ones.
    const auto ship = [&](const std::string& path) {
        content.write(
            "data/content/data/leaderboardResources.json",
            fmt::format(R"({{"leaderboardResources": [{{"DivisionId": 0, "HeaderImagePath": "{}"}}]}})", path));
    };
    EXPECT_EQ(Database::GetLeaderboardObjectByDivisionId(4), nullptr);

    ship(content.write("damaged.png", "no picture"));
    // GetAvatarFrames is the call that loads the leaderboards here. After it throws, the next
    // lookup must load again, so a failed load may not leave a half-filled list or count as done.
    EXPECT_THROW(Database::GetAvatarFrames(), std::runtime_error);

    ship(picture.file());
    // Division 4 is not in the file, so the lookup falls back to the entry of division 0. The
    // width shows that the shipped picture was really decoded.
    EXPECT_EQ(Database::GetLeaderboardObjectByDivisionId(4)->HeaderImage.width(), picture.width());
}

} // namespace
} // namespace quorvel
