/*
 * Checks scroll positions, cell recycling and drag handling on lists whose sizes make the expected
 * numbers easy to work out. The fixture builds either plain rows or a recycling list and keeps it
 * in view; tests then scroll through helpers, a forced velocity or pointer events. Results are
 * read back as a share of the travel, 1 at the top and 0 at the bottom, or as the place of a cell
 * found by its name.
 */
#include "WidgetTest.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "game/ui/scroll/RecycleScrollView.h"
#include "game/ui/scroll/ScrollToPosition.h"
#include "game/ui/scroll/ScrollViewHelper.h"

namespace quorvel {
namespace {

class WidgetScrollTest : public WidgetTest {
protected:
    /// Rows of 100 behind a viewport of 400.
    void buildRows(int count) {
        // Doubled braces are fmt's escape for literal ones; the single pair receives the row
        // count.
        build(fmt::format(R"(Scroller {{ width: 400; height: 400; content: rows
            Script {{ type: "ScrollViewHelper" }}
            Script {{ type: "ScrollToPosition" }}
            Node {{ id: rows; width: 400; pivot: Qt.point(0, 1); anchorMin: Qt.point(0, 1)
                VerticalLayout {{ fitHeight: true }}
                Repeater {{ model: {}; Node {{ width: 400; height: 100 }} }} }} }})",
                          count));
        view = the<ScrollView>();
    }
    Ref<SceneObject> row(int index) const { return view->content()->child(index); }

    void buildList(const std::string& layout, int poolSize, int items) {
        Template::fromText("ListCell", "Node { width: 100; height: 100 }");
        build(fmt::format(R"(RecyclingList {{ width: 300; height: 400; entry: "ListCell"; poolSize: {}; {} }})",
                          poolSize, layout));
        view = list = the<RecycleScrollView>();
        // Names each cell after the item it currently shows, so that placeOf can find an item even
        // after its cell was reused. It is set before items are added, and the any_cast throws
        // unless they are plain ints.
        list->SetSetupFunction([](const std::any& item, const Ref<SceneObject>& cell) {
            cell->setName(std::to_string(std::any_cast<int>(item)));
        });
        for (int item = 0; item < items; ++item)
            list->AddToEnd(item);
        list->EnableScrollFunctionality();
        Application::stepSeconds(0.5);
    }
    void spin(float speed) const {
        for (int frame = 0; frame < 120; ++frame) {
            // Set again before every frame, so that the speed does not die away; a positive value
            // runs towards the end of the list.
            view->velocity.y = speed;
            Application::step();
        }
        Application::stepSeconds(1);
    }
    /// In canvas units from the viewport's top left, with y down.
    Vec2 placeOf(std::string_view name) const {
        // Corner 1 is the top left. Screen y runs upwards, so a corner at y = 780 becomes 1080 -
        // 780 = 300; rounding allows exact comparison.
        const Vec2 corner = Screen::worldToScreen(at(name)->worldCorners()[1]);
        return {std::round(corner.x), std::round(1080 - corner.y)};
    }

    Ref<ScrollView> view;
    // Set by buildList alone, where it is the same object as view; it stays null after buildRows.
    Ref<RecycleScrollView> list;
};

/// The lines of a level that says something is wrong.
struct Alarms : Tracked {
    Alarms() {
        Log::written.add(this, [this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning)
                lines.push_back(line);
        });
    }
    std::vector<std::string> lines;
};

TEST_F(WidgetScrollTest, ScrollsArriveWhereTheyAim) {
    buildRows(14);
    const Alarms alarms;
    const auto helper = the<ScrollViewHelper>();
    const auto mover = the<ScrollToPosition>();
    // Fourteen rows are 1400 high and travel 1000 behind the viewport. Row 7 has its middle at
    // 750, so centring it needs an offset of 750 - 200 = 550, which is position 1 - 0.55 = 0.45.
    // Each case starts where the one before it stopped.
    const std::pair<Action<>, float> cases[] = {
        {[&] { helper->ScrollToBottom(0.2F); }, 0},
        {[&] { helper->ScrollToTop(); }, 1},
        {[&] { helper->ScrollToTargetY(row(7)); }, 0.65F},
        {[&] { helper->ScrollToTarget(row(7), false, 50); }, 0.45F},
        {[&] { helper->ScrollToElementCentered(row(7), 1); }, 0.55F},
        {[&] { mover->AnimateScrollToChildWithOptions(row(7), false, false, true); }, 0.45F},
        {[&] { mover->AnimateScrollRoutineWithOptionsNoAnim(row(7), false, true, true); }, 0},
        {[&] { mover->AnimateScrollToChild(row(7)); }, 0.28F},
    };
    for (const auto& [scroll, expected] : cases) {
        scroll();
        Application::stepSeconds(1);
        EXPECT_NEAR(view->verticalPosition(), expected, 0.001);
    }
    EXPECT_EQ(alarms.lines, std::vector<std::string>()) << "the searches are the page's own travel";
    EXPECT_FALSE(view->vertical);
    // At 0.28 the viewport shows 720 to 1120. Row 11 spans 1100 to 1200, so it counts as below,
    // since its end sticks out, but not as out of view, since 20 units still show.
    EXPECT_TRUE(helper->IsElementAboveOfViewport(row(0)));
    EXPECT_TRUE(helper->IsElementBelowViewport(row(11)));
    EXPECT_FALSE(helper->IsElementOutOfViewport(row(11)));
}

TEST_F(WidgetScrollTest, ContentThatFitsStaysInPlaceAndStillCompletes) {
    // Four rows are exactly as high as the viewport, so the travel is zero and a position as a
    // share of it would divide by zero. A NaN would fail the exact comparison below.
    buildRows(4);
    const Alarms alarms;
    const Vec2 rest = view->content()->localPosition();
    int completions = 0;
    const auto helper = the<ScrollViewHelper>();
    helper->ScrollHorizontalDone.add([&] { ++completions; });
    helper->ScrollToTarget(row(3), true, 0.5F);
    helper->ScrollToTarget(row(3), false, 50);
    helper->ScrollToTargetX(row(3));
    helper->ScrollToTargetYTop(row(3));
    the<ScrollToPosition>()->AnimateScrollToChildWithOptions(row(3), false, false, true, [&] { ++completions; });
    the<ScrollToPosition>()->AnimateScrollToChild(row(3), [&] { ++completions; });
    helper->ScrollToElementCentered(row(3), 1);
    for (int frame = 0; frame < 60; ++frame) {
        Application::step();
        ASSERT_EQ(view->content()->localPosition(), rest);
    }
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(alarms.lines, std::vector<std::string>());
}

TEST_F(WidgetScrollTest, RecyclingNeverDisturbsADrag) {
    buildList("VerticalLayout { fitHeight: true }", 10, 50);
    pointer(RawInput::Kind::Press, {50, 700});
    // The first 20 units start the drag, and the pull is counted from 720.
    pointer(RawInput::Kind::Move, {50, 720});
    for (int pulled = 50; pulled <= 2000; pulled += 50) {
        pointer(RawInput::Kind::Move, {50, 720.0F + float(pulled)});
        // After a pull of 250 the top cell is item 2, with 50 of it cut off, so its y is -50. Any
        // jump while cells are reused shows up at once.
        ASSERT_EQ(placeOf(std::to_string(pulled / 100)).y, -(pulled % 100)) << pulled;
    }
    EXPECT_EQ(view->content()->childCount(), 10);
}

TEST_F(WidgetScrollTest, RecycledGridKeepsItsColumnsFromEndToEnd) {
    // A pool of 31 is no multiple of 3, so reuse must keep to whole rows or items would change
    // columns. Item 61 is 20 * 3 + 1, the second column of the last row, which rests at 400 - 100
    // = 300.
    buildList("CellLayout { columns: 3; fitHeight: true }", 31, 62);
    bool atBottom = false;
    list->reachedBottom.add([&] { atBottom = true; });
    spin(2000);
    EXPECT_TRUE(atBottom);
    EXPECT_EQ(placeOf("61"), (Vec2{100, 300}));
    spin(-2000);
    EXPECT_EQ(placeOf("0"), Vec2{});
    EXPECT_LE(view->content()->childCount(), 31);
}

TEST_F(WidgetScrollTest, ListTakesItemsAtItsStartAndBeginsAgainWhenCleared) {
    buildList(R"(VerticalLayout { fitHeight: true } footer: end; Node { id: end; objectName: "End"; height: 50 })", 10,
              20);
    spin(2000);
    // Inserted above the visible part while the list rests at its end: the footer must stay at 400
    // - 50 = 350.
    list->AddToStart(99);
    Application::step();
    EXPECT_EQ(placeOf("End").y, 350);
    spin(-2000);
    EXPECT_EQ(placeOf("99").y, 0);

    list->ClearList();
    list->AddToStart(7);
    Application::stepSeconds(1);
    // The new cell and the footer, which survives the clearing.
    EXPECT_EQ(view->content()->childCount(), 2);
    EXPECT_EQ(placeOf("7").y, 0);
}

TEST_F(WidgetScrollTest, OnlyAVerticalDragIsHandedToTheScrollView) {
    build(R"(Scroller { id: view; width: 400; height: 400; content: tall
        Node { id: tall; width: 400; height: 2000; hit: true
            Script { type: "DragHelper"; property Item scrollRect: view } } })");
    pointer(RawInput::Kind::Press, {50, 700});
    // 200 across against 30 up is a sideways drag, so the scroll view must not take it.
    pointer(RawInput::Kind::Move, {250, 730});
    EXPECT_FALSE(the<ScrollView>()->isDragging());
    pointer(RawInput::Kind::Move, {250, 800});
    pointer(RawInput::Kind::Move, {250, 960});
    // Content of 2000 in a viewport of 400 travels 1600. The final 160 units, from 800 to 960, are
    // a tenth of that, so the position drops from 1 to 0.9.
    EXPECT_NEAR(the<ScrollView>()->verticalPosition(), 0.9, 0.001);
}

} // namespace
} // namespace quorvel
