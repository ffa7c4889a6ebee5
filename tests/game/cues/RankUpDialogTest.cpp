/*
 * Plays the rank-up animation frame by frame and checks its course, its end and its closing. The
 * fixture prepares an inventory in which the rank-up has already happened; open() fills the
 * dialog, shows it and subscribes counters to the events that its parts raise. One test follows
 * the star along its flight, the other closes the dialog at different moments. Closing is observed
 * through trace, which the close callback writes to.
 */
#include "engine/animation/Animator.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/rankup/RankUpDialogView.h"
#include "game/cues/rankup/RankUpPartViews.h"
#include "game/model/cues/Inventory.h"
#include "game/model/shop/ProductProvider.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/network/MessagePropegator2.h"
#include "game/ui/UiTest.h"

#include <map>

namespace quorvel {
namespace {

/// Dart Frog (Uncommon) has just ranked up from 9 to 10 by giving up Spellcaster, also at 9.
class RankUpDialogTest : public UiTest, public Tracked {
protected:
    // The stats go in before the cues are added. Cue 202 stays in the inventory although it has
    // been given up, because open() reads the data of the card to burn from there.
    RankUpDialogTest() {
        ProductProvider::getProductProvider();
        CueStatsRecord stats;
        stats.cues.push_back({.cueID = 2, .family = 1, .rarity = 2});
        stats.cues.push_back({.cueID = 202, .family = 1, .rarity = 2});
        MessagePropegator2::CueStats(stats);
        Inventory& inventory = Inventory::getInventory();
        inventory.addCue(2, 0);
        inventory.addCue(202, 0);
        inventory.getCue(202)->setLevel(9);
        inventory.getCue(2)->setLevel(10);
    }

    // The cards and levels are set before the dialog opens. The inventory already says 10, so the
    // 9 shown at first has to come from PreviousLevel.
    Ref<RankUpDialogView> open() {
        const auto dialog = dialogs->GetDialog<RankUpDialogView>(DialogId::RankupAnimationDialog, false);
        dialog->SetCueDataSourceToBurn(QuorvelTools::GetDataFromCueInventory(202));
        dialog->SetCueDataToUpgrade(QuorvelTools::GetDataFromCueInventory(2));
        dialog->PreviousLevel = 9;
        dialog->NewLevel = 10;
        dialogs->OpenDialogAsMainModal(DialogId::RankupAnimationDialog, note("closed"));
        Application::step();
        count(dialog);
        return dialog;
    }

    /// Counts every callback of the dialog's relays.
    void count(const Ref<RankUpDialogView>& dialog) {
        const auto root = dialog->object();
        const auto canvas = root->componentInChildren<CanvasRankupAnimationView>(Search::All);
        const auto mask = root->componentInChildren<RankUpMaskView>(Search::All);
        const auto star = root->componentInChildren<LargeStarView>(Search::All);
        const auto content = root->componentInChildren<CueContentView>(Search::All);
        const std::array<std::pair<const char*, Event<>*>, 7> events{{
            {"card to burn in", &canvas->IntroCardToBurnFinished},
            {"mask in", &mask->DidFinishMaskIntro},
            {"star flag", &mask->LargeStarFlag},
            {"burnt", &mask->DoneBurning},
            {"card to upgrade in", &canvas->IntroCardToUpgradeFinished},
            {"star done", &star->DidFinishedAnimation},
            {"cycle", &content->CycleComplete},
        }};
        // Each counter is set to 0 first, so an event that never fires is still in the map and
        // fails the check for 1. This also starts the count afresh when the dialog is opened
        // again.
        for (const auto& [name, event] : events) {
            raised[name] = 0;
            event->add(this, [this, name = std::string(name)] { ++raised[name]; });
        }
    }

    // Steps whole frames until the time is reached, so it may run up to a frame over; 0 seconds
    // steps none.
    static void wait(double seconds) {
        for (double passed = 0; passed < seconds; passed += Clock::frameSeconds)
            Application::step();
    }

    // A card may have fewer than five star places; those it lacks come back empty and are skipped.
    static int litStars(const Ref<SceneObject>& card) {
        int lit = 0;
        for (int index = 0; index < 5; ++index)
            if (const auto star = card->component<HomeCueCardView>()->GetTargetByTier(index))
                lit += star->findChild("Lit")->isActiveSelf() ? 1 : 0;
        return lit;
    }

    std::map<std::string, int> raised;
};

TEST_F(RankUpDialogTest, TheStarLandsOnTheNextRankStarAndTheCardEndsRankedUp) {
    const auto dialog = open();
    const auto card = dialog->TargetCard()->GetCueCard()->object();
    // The card has to start in the old state, level 9 with one star, even though the inventory
    // holds the new one.
    EXPECT_EQ(textOf(card, "Level"), "9");
    EXPECT_EQ(litStars(card), 1);

    // Gives up after 1200 frames, so a sequence that stalls fails the ASSERT instead of hanging
    // the test.
    for (int frame = 0; frame < 60 * 20 && !dialog->IsStarMoving(); ++frame)
        Application::step();
    ASSERT_TRUE(dialog->IsStarMoving());
    // Index 1: the star that rank 2 lights.
    EXPECT_EQ(dialog->TargetStar(), dialog->TargetCard()->GetCueCard()->GetTargetByTier(1));
    // The rising card comes in on the canvas only after a pause, while the star is already on its way.
    const auto renderTexture = dialog->object()->findChild("TargetRenderTexture");
    EXPECT_FALSE(renderTexture->isActiveSelf());
    const Vec2 from = dialog->LargeStar()->worldPosition();
    const Vec2 slot = dialog->TargetStar()->worldPosition();
    // With its centre one unit below the middle, the arc bows up over the straight road, by r - 1 at its height.
    const Vec2 road = slot - from;
    // The radius is the hypotenuse over half the road and the one unit of depth. For a road of
    // length 4 it is hypot(2, 1) = 2.236, so the arc rises 1.236.
    const float rise = std::hypot(std::hypot(road.x, road.y) / 2, 1.0F) - 1;
    float highest = 0;
    float lowest = 0;
    Vec2 lastFree = from;
    bool textureDuringFlight = false;
    while (dialog->IsStarMoving()) {
        // Read before the step, so after the loop it holds the last place in free flight, not the
        // one the star snapped to.
        lastFree = dialog->LargeStar()->worldPosition();
        const Vec2 off = lastFree - from;
        // The cross product divided by the road's length is the signed distance from the straight
        // line. The sign is turned for a road to the left, so that positive means above in either
        // direction.
        const float above =
            (road.x * off.y - road.y * off.x) / std::hypot(road.x, road.y) * (road.x < 0 ? -1.0F : 1.0F);
        highest = std::max(highest, above);
        lowest = std::min(lowest, above);
        textureDuringFlight = textureDuringFlight || renderTexture->isActiveSelf();
        Application::step();
    }
    // The limits are wide because the flight is sampled once a frame and may miss the peak.
    EXPECT_GT(highest, rise / 2) << rise;
    EXPECT_LT(highest, rise * 3 / 2) << rise;
    EXPECT_GT(lowest, -1e-3F);
    EXPECT_TRUE(textureDuringFlight);
    // It snaps onto its place from a little short of it, and then lands.
    EXPECT_GT(std::hypot(lastFree.x - slot.x, lastFree.y - slot.y), 0.01F);
    EXPECT_EQ(dialog->LargeStar()->componentInChildren<Animator>(Search::All)->state(), "Land");
    const Vec2 landed = dialog->LargeStar()->worldPosition();
    EXPECT_NEAR(landed.x, slot.x, 1e-3);
    EXPECT_NEAR(landed.y, slot.y, 1e-3);
    EXPECT_EQ(dialog->LargeStar()->scale(), Vec2(RankUpDialogView::targetStarScale, RankUpDialogView::targetStarScale));

    wait(5);
    EXPECT_EQ(textOf(card, "Level"), "10");
    EXPECT_EQ(litStars(card), 2);
    EXPECT_EQ(dialog->CueDataToUpgrade()->CurrentRank, 2);
    EXPECT_FALSE(dialog->LargeStar()->isActiveSelf());
    // Every relay must have fired exactly once: a 0 is a step left out, a 2 a step that was played
    // twice.
    for (const auto& [name, times] : raised)
        EXPECT_EQ(times, 1) << name;

    dialog->OnClose();
    Application::step();
    EXPECT_EQ(trace, "closed");
    EXPECT_FALSE(dialogs->findDialog(DialogId::RankupAnimationDialog));
}

TEST_F(RankUpDialogTest, ItClosesAtAnyMomentOfTheSequence) {
    // At once, while the card comes in, while it burns, in the pause after the burn, while the star flies, at the end.
    for (const double seconds : {0.0, 0.5, 2.0, 3.3, 4.0, 8.0}) {
        // All rounds share one fixture, so the trace of the round before has to go.
        trace.clear();
        const auto dialog = open();
        wait(seconds);
        dialog->OnClose();
        // The second call comes while the first is still being handled; a callback that ran twice
        // would show in trace.
        dialog->OnClose();
        // Gives the steps of the sequence that were still due time to run into the closed dialog.
        wait(2);
        EXPECT_EQ(trace, "closed") << seconds;
        EXPECT_FALSE(dialogs->findDialog(DialogId::RankupAnimationDialog)) << seconds;
    }
}

} // namespace
} // namespace quorvel
