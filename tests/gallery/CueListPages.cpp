/*
 * Shows cue cards by themselves and inside the running game. The card pages fill the inventory
 * through own and then build views from it, so the cues must be owned before a card asks for their
 * data. The remaining pages choose a server preset, start the game and reach their dialog or tab
 * by taps, waiting for a named item before they rely on it.
 */
#include "driver/Gallery.h"
#include "game/cues/cards/CueCardLiteView.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/cards/HomeCueCardViewForBooster.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/cues/Inventory.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/network/MessagePropegator2.h"
#include "game/rooms/gated/GatedWagersDialogView.h"
#include "game/support/SampleRooms.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

namespace {

// One cue to place in the inventory. The rows are written by position: {6, 5, 12, 20} is cue 6 of
// rarity 5, at level 12 with 20 cards.
struct Owned {
    std::int64_t id;
    std::uint8_t rarity;
    int level;
    int cards;
};

// Works in two passes: the stats of all the cues are sent as one record, and only then is each cue
// added and raised to its level. getCue is dereferenced at once, so setLevel has to follow addCue
// for the same id.
void own(const std::vector<Owned>& cues) {
    ProductProvider::getProductProvider();
    CueStatsRecord stats;
    for (const Owned& cue : cues)
        stats.cues.push_back({.cueID = cue.id, .family = 1, .rarity = cue.rarity});
    MessagePropegator2::CueStats(stats);
    for (const Owned& cue : cues) {
        Inventory::getInventory().addCue(cue.id, cue.cards);
        Inventory::getInventory().getCue(cue.id)->setLevel(cue.level);
    }
}

// Shows one card at the given place and fills it from the inventory. The data is set before the
// details are drawn from it, and the id must already have been passed to own. The card is returned
// so that the caller can add a state such as selected.
template <class Card>
Ref<Card> addCard(drive::Page& page, const char* name, Vec2 place, std::int64_t id) {
    auto card = page.show<Card>(name);
    card->object()->setLocalPosition(place);
    card->SetCueData(QuorvelTools::GetDataFromCueInventory(id));
    card->SetDetailsFromResource();
    return card;
}

} // namespace

GALLERY_PAGE(CueCards) {
    // Every id used by the cards below is in this list. The five cards stand 360 apart, from -720
    // to 720, with the booster card last.
    own({{6, 5, 12, 20}, {203, 3, 7, 30}, {105, 5, 25, 12}, {301, 1, 1, 0}, {2, 2, 3, 4}});
    addCard<HomeCueCardView>(page, "HomeCueCard", {-720, 0}, 6)->SetIsSelected(true);
    addCard<HomeCueCardView>(page, "HomeCueCard", {-360, 0}, 203)->SetHasBreadCrumbs(true);
    addCard<HomeCueCardView>(page, "HomeCueCard", {0, 0}, 105);
    addCard<HomeCueCardView>(page, "HomeCueCard", {360, 0}, 301);
    const auto booster = page.show<HomeCueCardViewForBooster>("BoosterHomeCueCard");
    booster->object()->setLocalPosition({720, 0});
    booster->SetCueData(QuorvelTools::GetDataFromCueInventory(203));
    booster->SetDetailsFromResource();
    // Cue 203 is owned at level 7; this call comes last so that the card shows 10, in red, over
    // what the details put there.
    booster->SetCardLevel(10, Color{1, 0, 0, 1});
}

GALLERY_PAGE(CueCardTiles) {
    own({{4, 4, 12, 30}, {103, 3, 3, 2}});
    // This card takes no data object, so its fields and parts are set one by one from the
    // inventory cue. The id, level and category are assigned before the calls that draw the image,
    // border and stars.
    const auto lite = [&](Vec2 place, std::int64_t id) {
        auto card = page.show<CueCardLiteView>("CueCardLite");
        card->object()->setLocalPosition(place);
        const auto cue = Inventory::getInventory().getCue(id);
        card->CueId = id;
        card->CardLevel = cue->getLevel();
        card->CueCategory = cue->getRarity();
        card->SetImage();
        card->SetBorder();
        card->SetGoldStars();
        card->SetCardLevel(cue->getLevel());
        card->SetProgressBars(static_cast<float>(cue->getCueCards()), static_cast<float>(cue->getCueCardsNeeded()));
        card->SetProgressTextForCards(cue->getCueCards(), cue->getCueCardsNeeded());
        return card;
    };
    lite({-600, 0}, 4)->SetShowNewRedTag(true);
    lite({-300, 0}, 103);
    // A card for gold has no cue behind it: the picture and count are given outright, and the
    // stars, level and progress are turned off.
    const auto gold = page.show<CueCardLiteView>("CueCardLite");
    gold->object()->setLocalPosition({0, 0});
    gold->CueCategory = CueCategory{0};
    gold->SetImage(CueListImageResource::Database::GetSpriteGold());
    gold->SetBorderAsDefault(true);
    gold->HideAllStars();
    gold->HideLevelInfo();
    gold->EnableCardProgressGroup(false);
    gold->SetCount("2,500");
    const auto tile = page.show<CueCardView>("CueTile");
    tile->object()->setLocalPosition({400, 0});
    // The name is replaced before SetData, so the tile receives the changed one.
    auto data = QuorvelTools::GetDataFromCueInventory(4);
    data->CardName = "Box Jellyfish";
    tile->SetData(data);
    tile->UpdateType();
    tile->SetImage("cue_card_4");
}

GALLERY_PAGE(CuesTab) {
    // The preset is chosen before the game starts, so the game opens on that player's state.
    page.run("server preset collector");
    page.startGame();
    page.run("tap NavCues");
    page.run("wait CuesTab");
    page.seconds(0.5);
    page.shot("sorted");
    page.run("tap SortByLevel");
    page.seconds(0.5);
    page.shot("by-level");
}

GALLERY_PAGE(GatedWagersDialog) {
    page.run("server preset gated");
    page.startGame();
    // In place of the default cue, one at level 9, a level short of the top wager.
    page.run("tap NavCues");
    page.run("tap CueCards/HomeCueCard#2");
    page.run("tap CuesDialog/Use");
    // Waits for the dialog to leave before the next tap goes to the navigation bar.
    page.run("gone CuesDialog");
    page.run("tap NavHome");
    page.run("wait NS6/CueWarning");
    page.run("tap NS6/Play");
    page.run("wait GatedWagersDialog");
}

GALLERY_PAGE(BoosterDialog) {
    page.run("server preset booster");
    page.startGame();
    page.run("wait NS3/Boost");
    page.run("tap NS3/Boost");
    page.run("wait BoosterDialog");
}

GALLERY_PAGE(CueBadges) {
    page.run("server preset booster");
    page.startGame();
    // As a case would: the cards arrive, then its summary hands their cue to the badges.
    page.run("server give cards 203 30");
    page.seconds(0.5);
    // The badge module is told directly, with the same id as the cards just given, because no case
    // is opened on this page.
    BreadcrumbsManager::Instance().cuesModule.AfterLootboxClaim({203});
    page.seconds(0.5);
    page.run("wait NavCues/Badge");
    page.shot("button");
    page.run("tap NavCues");
    page.run("wait CuesTab");
    page.run("wait CueBadge");
    page.seconds(0.5);
    page.shot("card");
}

} // namespace quorvel
