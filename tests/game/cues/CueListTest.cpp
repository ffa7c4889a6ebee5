#include "../ui/UiTest.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/list/ButtonsAndListPanelViewCue.h"
#include "game/cues/list/CueScreenView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/Inventory.h"
#include "game/model/shop/ProductProvider.h"
#include "game/support/TestLounge.h"

namespace quorvel {
namespace {

using CueList = UiTest;

std::vector<std::int64_t> shownIds(const ButtonsAndListPanelViewCue& list) {
    std::vector<std::int64_t> ids;
    for (const auto& card : list.shownCards())
        ids.push_back(card->CueData()->Id);
    return ids;
}

// A cue given up for another's rank-up loses its card at once, and a cue without a picture never gets one.
TEST_F(CueList, ACueThatLeavesTheInventoryTakesItsCardAlong) {
    TestLounge lounge;
    ProductProvider::getProductProvider();
    Inventory::getInventory();
    lounge.receive(reply::CueStats({.cues = {{.cueID = 4, .family = 1, .rarity = 4},
                                             {.cueID = 5, .family = 1, .rarity = 4},
                                             {.cueID = 777, .family = 1, .rarity = 2}}}));
    lounge.receive(
        reply::CueInventory({{.cueID = 4, .level = 9}, {.cueID = 777, .level = 3}, {.cueID = 5, .level = 5}}));
    const auto tab = Template("CuesTab").instantiate()->component<CueScreenView>();
    tab->Show();
    Application::step();
    const auto list = tab->object()->componentInChildren<ButtonsAndListPanelViewCue>(Search::All);
    // The cards are made one a frame.
    for (int frame = 0; frame < 100 && list->isBuilding(); ++frame)
        Application::step();
    ASSERT_FALSE(list->isBuilding());
    EXPECT_THAT(shownIds(*list), testing::ElementsAre(4, 5));
    EXPECT_EQ(findComponents<HomeCueCardView>(Search::All).size(), 2U);

    lounge.receive(reply::CueInventory({{.cueID = 4, .level = 10}}));
    broadcastMessage(LocalEvents::CueDataUpdate, R"({"id": 4})");
    broadcastMessage(LocalEvents::CueDataUpdate, R"({"id": 5})");
    Application::step();
    EXPECT_THAT(shownIds(*list), testing::ElementsAre(4));
    EXPECT_EQ(list->cards().front()->CueData()->Level, 10);
    EXPECT_EQ(findComponents<HomeCueCardView>(Search::All).size(), 1U);
}

} // namespace
} // namespace quorvel
