/*
 * Gathers the pictures named by the content databases and the start-up records into rows and shows
 * them on one sheet. Each row is a Shelf, which collects picture names without repeats and turns
 * itself into JSON; the page fills the shelves, joins them into one array and hands that to
 * ArtPage in QML. Rows fed from several sources are built as locals first, the others in place.
 */
#include "driver/Gallery.h"
#include "game/model/content/AvatarFrameResource.h"
#include "game/model/content/AvatarResource.h"
#include "game/model/content/BadgeResource.h"
#include "game/model/content/CueBorder.h"
#include "game/model/content/CueListImageResource.h"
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
#include "game/model/tools/QuorvelTools.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quorvel {
namespace {

/// One row of the sheet: its height, and the names of its pictures in the order of their databases.
class Shelf {
public:
    explicit Shelf(int height) : m_height(height) {}

    // Takes any number of member pointers, to fields or to getters alike, since std::invoke
    // handles both. The fold runs through them for one entry before moving to the next, so a
    // product's ImageSprite and Icon end up side by side unless one was already on the shelf.
    template <class Entries, class... Pictures>
    Shelf& add(const Entries& entries, Pictures... pictures) {
        for (const auto& entry : entries)
            (put(std::invoke(pictures, entry)), ...);
        return *this;
    }

    Shelf& put(const Sprite& picture) {
        // An entry without a picture is a fault of the content, which the content's tests report.
        return picture ? put(std::string(picture.name())) : *this;
    }

    /// An overlay drawn on what it belongs on, as a cover on its case.
    Shelf& stack(const Sprite& base, const Sprite& overlay) {
        // The joined name, base first and then a plus sign, stands for one picture made of two. If
        // either sprite is empty the shelf stays as it was.
        return base && overlay ? put(base.name() + "+" + overlay.name()) : *this;
    }

    // Becomes a two-element array, the height and then the list of names, such as [165, ["a",
    // "b"]].
    operator nlohmann::json() const { return {m_height, m_names}; }

private:
    // Both public ways of adding a picture end here. A repeated name keeps its first place: "a",
    // "b", "a" gives "a", "b". The search is linear, which keeps the order of arrival without a
    // second container.
    Shelf& put(std::string name) {
        if (std::ranges::find(m_names, name) == m_names.end())
            m_names.push_back(std::move(name));
        return *this;
    }

    int m_height;
    std::vector<std::string> m_names;
};

// Reads one start-up list by its bare name: "cueStartup" is loaded from "data/cueStartup".
template <class Record>
RecordList<Record> startup(const std::string& name) {
    return readStartupRecords<Record>(QuorvelTools::LoadJSONFromResource("data/" + name));
}

Sprite resourcePicture(const std::string& path) {
    return QuorvelTools::LoadTextureFromResources(path);
}

} // namespace
} // namespace quorvel

// Every picture that the content databases and the start-up data name, so that none is missing or out of its family.
GALLERY_PAGE(Art) {
    using namespace quorvel;
    // The start-up rooms go in before the season rooms, so a picture named by both keeps its place
    // among the former.
    Shelf rooms(165);
    for (const auto& room : startup<vOLocationData>("locationStartup"))
        rooms.put(resourcePicture(room->ImagePath));
    rooms.add(SeasonRoomResource::Database::GetSeasonRoomList(), &SeasonRoomResource::GetSeasonRoomBgAssetSprite);

    Shelf shop(76);
    for (const auto& card : startup<vOShopCardData>("shopStartup"))
        shop.put(resourcePicture(card->ImageUrl));
    shop.add(ShopResourceProduct::Database::GetShopResourceProducts(), &ShopResourceProduct::ImageSprite,
             &ShopResourceProduct::Icon);

    Shelf cards(110);
    for (const auto& card : startup<vOCueCardData>("cueStartup"))
        cards.put(resourcePicture(card->ImageUrl));
    cards.add(CueListImageResource::Database::GetImageForCueList(), &CueListImageResource::GetCueCardSprite)
        .add(CueBorder::Database::GetCueBorders(), &CueBorder::GetSprite);

    Shelf cases(78);
    cases.add(LootboxesResource::Database::GetLootBoxes(), &LootboxesResource::LootImage);
    for (const LootBoxesCoverResource& cover : LootBoxesCoverResource::Database::GetCovers()) {
        // The lookup may give null for a category without a case. The base is then an empty
        // sprite, and stack adds nothing for that cover.
        const LootboxesResource* lootBox = LootboxesResource::Database::GetLootboxesCategory(cover.CueCategory);
        const Sprite base = lootBox ? lootBox->LootImage : Sprite();
        // A cover can yield two entries on the same case, one for each of its sprites.
        cases.stack(base, cover.LootCoverImage).stack(base, cover.GetSprite());
    }

    // The order here is the order of the rows. Each element begins with a number, so the JSON
    // library keeps the whole as an array; it would make an object only of pairs that all begin
    // with a string.
    const nlohmann::json shelves{
        Shelf(78).add(AvatarResource::Database::GetAvatars(), &AvatarResource::GetSprite),
        Shelf(72)
            .add(AvatarFrameResource::Database::GetAvatarFrames(), &AvatarFrameResource::GetSprite)
            .add(BadgeResource::Database::GetBadgeFrames(), &BadgeResource::BadgeImage),
        cards,
        Shelf(15).add(CueListImageResource::Database::GetImageForCueList(), &CueListImageResource::GetCueSprite),
        cases,
        rooms,
        Shelf(60).add(LeaderboardResource::Database::GetLeaderboardDataObject(), &LeaderboardResource::BackgroundImage),
        shop,
        Shelf(70)
            .add(SeasonRoomResource::Database::GetSeasonRoomList(), &SeasonRoomResource::GetSeasonRoomLogoSprite)
            .add(GameIconResource::Database::GetImageForResourceList(), &GameIconResource::GameIconResourceSprite),
        Shelf(28).add(LeaderboardResource::Database::GetLeaderboardDataObject(), &LeaderboardResource::HeaderImage),
    };
    // JSON is also a valid JavaScript literal, so the dump can be pasted straight in as the value
    // of the property.
    page.showQml("ArtPage { shelves: " + shelves.dump() + " }");
}
