#include "engine/SceneTest.h"
#include "engine/app/Screen.h"
#include "engine/localization/Localization.h"
#include "engine/qt/Visual.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Particles.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tindral {
namespace {

using Widgets = SceneTest;

TEST_F(Widgets, LayoutFollowsSiblingOrderAndLeavesOutWhatIsInactiveOrIgnored) {
    build(R"(Node { width: 300; anchors.centerIn: parent
        VerticalLayout { spacing: 10; padding: 5; fitHeight: true; stretch: true }
        Node { objectName: "a"; height: 100 }
        Node { objectName: "off"; height: 100; active: false }
        Node { objectName: "free"; height: 100; LayoutElement { ignoreLayout: true } }
        Node { objectName: "b"; height: 40 } })");
    at("b")->setSiblingIndex(0);
    LayoutRule::applyAll();
    EXPECT_THAT(root->size(), IsAt(300, 160));
    EXPECT_THAT(root->worldPosition(), IsAt(0, 0));
    EXPECT_THAT(at("b")->anchoredPosition(), IsAt(150, -25));
    EXPECT_THAT(at("a")->anchoredPosition(), IsAt(150, -105));
    EXPECT_THAT(at("a")->size(), IsAt(290, 100));

    root->component<VerticalLayout>()->setEnabled(false);
    at("a")->setAnchoredPosition({0, 0});
    Application::step();
    EXPECT_THAT(at("a")->anchoredPosition(), IsAt(0, 0));
    root->component<VerticalLayout>()->setEnabled(true);
    Application::step();
    EXPECT_THAT(at("a")->anchoredPosition(), IsAt(150, -105));
}

TEST_F(Widgets, AGridWrapsAtItsWidth) {
    build(R"(Node { width: 250; CellLayout { spacing: 10; fitHeight: true; alignment: Qt.point(0, 1) }
        Node {} Node {} Node { objectName: "third" } })");
    LayoutRule::applyAll();
    EXPECT_THAT(at("third")->anchoredPosition(), IsAt(50, -160));
    EXPECT_FLOAT_EQ(root->height(), 210);
}

TEST_F(Widgets, OnlyAnUncoveredInteractableButtonIsClickedAndNeverAfterADrag) {
    build(R"(Node { anchors.fill: parent; OpacityGroup {}
        Scroller { objectName: "list"; width: 200; height: 200; content: rows
            Node { id: rows; width: 200; height: 1000; Pressable { objectName: "row"; anchors.fill: parent } } }
        Node { objectName: "cover"; anchors.fill: parent; hit: true; active: false } })");
    int clicks = 0;
    at("row")->component<Button>()->clicked.add([&] { ++clicks; });
    stroke({{100, 100}, {103, 100}});
    EXPECT_EQ(clicks, 1);

    stroke({{100, 300}});
    at("cover")->setActive(true);
    stroke({{100, 100}});
    at("cover")->setActive(false);
    root->component<OpacityGroup>()->interactable = false;
    stroke({{100, 100}});
    root->component<OpacityGroup>()->interactable = true;
    stroke({{100, 180}, {100, 150}, {100, 70}});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(at("row")->get("pressed").flag());

    const auto list = at("list")->component<ScrollView>();
    EXPECT_LT(list->verticalPosition(), 0.9F);
    list->velocity = {0, 20000};
    Application::stepSeconds(3);
    EXPECT_NEAR(list->verticalPosition(), 0, 1e-4);
    list->setVerticalPosition(1);
    EXPECT_THAT(list->content()->worldCorners()[1] - at("list")->worldCorners()[1], IsAt(0, 0));
}

// A player's double click on a control that goes at the first click must not press what it uncovers: a level-up
// beneath a dialog's button would spend gold.
TEST_F(Widgets, TheSecondClickOfADoubleClickLandsOnNothingWhereTheFirstUncoveredAnotherControl) {
    build(R"(Node { anchors.fill: parent
        Pressable { objectName: "under"; width: 200; height: 200 }
        Pressable { objectName: "over"; width: 200; height: 200 } })");
    int under = 0;
    int over = 0;
    at("under")->component<Button>()->clicked.add([&] { ++under; });
    at("over")->component<Button>()->clicked.add([&] {
        ++over;
        at("over")->setActive(false);
    });
    stroke({{100, 100}});
    stroke({{101, 100}});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // Away from the first click, after the time of a double click, or on the control that took the first, a click is
    // a click.
    stroke({{150, 150}});
    EXPECT_EQ(under, 1);
    at("over")->setActive(true);
    stroke({{100, 100}});
    Application::stepSeconds(Input::doubleClickSeconds() + 0.05);
    stroke({{100, 100}});
    EXPECT_EQ(under, 2);
    stroke({{100, 100}});
    EXPECT_EQ(under, 3);
    EXPECT_EQ(over, 2);
}

TEST_F(Widgets, SlidersAndGroupedTogglesFollowThePointer) {
    build(R"(Node { anchors.fill: parent; Script { type: "ToggleGroup" }
        Slidable { objectName: "slider"; width: 200; height: 50; to: 10 }
        Checkable { objectName: "first"; y: 100; width: 50; height: 50; checked: true }
        Checkable { objectName: "second"; y: 200; width: 50; height: 50 } })");
    stroke({{20, 20}, {150, 400}});
    EXPECT_NEAR(at("slider")->component<Slider>()->value(), 7.5, 1e-3);
    stroke({{20, 220}});
    stroke({{20, 220}});
    EXPECT_FALSE(at("first")->component<Toggle>()->isOn());
    EXPECT_TRUE(at("second")->component<Toggle>()->isOn());
}

TEST_F(Widgets, HostileTextNeverBecomesQtMarkup) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b> & <color=#ff000080>b</color>", R"(<b>a</b> &amp; <font color="#80ff0000">b</font>)"},
        {R"(<b><img src="http://x.invalid/a">)", R"(<b>&lt;img src="http://x.invalid/a"&gt;)"},
        {R"(<i><color=red" size="9><sprite name=../a><)",
         R"(<i>&lt;color=red" size="9&gt;&lt;sprite name=../a&gt;&lt;)"},
        {R"(<link=a" b>x</link>)", R"(<a href="a%20b">x</a>)"},
    };
    for (const auto& [text, styled] : cases)
        EXPECT_EQ(richText::toStyled(text, 30), styled);

    const auto label = build("Label {}")->component<Text>();
    label->setText("<b>bold</b>");
    const float narrow = label->preferredSize().x;
    label->setPlainText("<b>bold</b>");
    EXPECT_FALSE(root->get("styled").flag());
    EXPECT_EQ(root->get("shownText").text(), "<b>bold</b>");
    EXPECT_GT(root->width(), narrow);
}

TEST_F(Widgets, AWrappingLabelGrowsWithItsText) {
    const auto label = build("Label { width: 200; wrap: true; shadow: 2 }")->component<Text>();
    label->setText("one");
    const float oneLine = root->height();
    label->setText("one two three four five six seven");
    EXPECT_GT(root->height(), 2 * oneLine);
}

TEST_F(Widgets, ParticlesReportReachingTheirTarget) {
    build(R"(Node { Node { id: pot; x: 900; y: 300; width: 40; height: 40 }
        Particles { burst: 7; lifetime: 5; drag: 2; target: pot; attraction: 3000 } })");
    int arrivals = 0;
    root->component<Particles>()->collided.add([&] { ++arrivals; });
    Application::stepSeconds(2);
    EXPECT_EQ(arrivals, 7);
}

TEST_F(Widgets, APictureIsReadOnlyOnceItHasBeenShownAtTheEndOfAFrame) {
    build(
        R"(Node { Picture { objectName: "shown" } Node { objectName: "tab"; active: false; Picture { objectName: "inTab" } }
        Picture { objectName: "brief" } })");
    const Sprite sprite = Sprite::fromPixels(1, 1, {{255, 0, 0, 255}});
    for (const char* name : {"shown", "inTab", "brief"})
        at(name)->component<Image>()->setSprite(sprite);
    const auto url = [&](std::string_view name) { return at(name)->get("spriteUrl").text(); };
    at("brief")->setActive(false);
    EXPECT_EQ(url("shown"), "");

    Application::step();
    EXPECT_EQ(url("shown"), sprite.url());
    EXPECT_EQ(url("inTab"), "");
    EXPECT_EQ(url("brief"), "");

    at("tab")->setActive(true);
    Application::step();
    EXPECT_EQ(url("inTab"), sprite.url());
    // Once read it follows its sprite at once, also while hidden.
    at("tab")->setActive(false);
    const Sprite other = Sprite::fromPixels(1, 1, {{0, 0, 255, 255}});
    at("inTab")->component<Image>()->setSprite(other);
    EXPECT_EQ(url("inTab"), other.url());
}

// A change of language lays out the labels in sight at once and each of the others when it comes into sight; all of
// them have the new words at once.
TEST_F(Widgets, ALabelOutOfSightShowsANewLanguageWhenItComesIntoSight) {
    build(R"(Node { Label { objectName: "shown"; term: "CUE_SHOP" }
        Node { objectName: "tab"; active: false; Label { objectName: "hidden"; term: "CUE_SHOP" } } })");
    const auto shown = [&](std::string_view name) { return at(name)->get("shownText").text(); };
    const std::string english = Localization::translate("CUE_SHOP");
    const std::string french = Localization::find("CUE_SHOP", "French").value_or("");
    ASSERT_NE(english, french);

    ASSERT_TRUE(Localization::setLanguage("French"));
    EXPECT_EQ(shown("shown"), french);
    EXPECT_EQ(at("hidden")->component<Text>()->text(), french);
    EXPECT_EQ(shown("hidden"), english);
    at("tab")->setActive(true);
    EXPECT_EQ(shown("hidden"), french);

    // Its size is asked for in the language it has.
    at("tab")->setActive(false);
    ASSERT_TRUE(Localization::setLanguage("English"));
    const float width = at("hidden")->component<Text>()->preferredSize().x;
    EXPECT_EQ(shown("hidden"), english);
    EXPECT_FLOAT_EQ(width, at("shown")->component<Text>()->preferredSize().x);
}

// Nothing is drawn in the journeys, so only this shows where a picture's image lies. Qt's anchors round the picture's
// centre to a whole pixel (a height of 51 centres at 26) and not the image's.
TEST_F(Widgets, APictureFitsItsImageToItsRectangleBelowWhatStandsInsideIt) {
    build(R"(Node { Picture { objectName: "inside"; width: 100; height: 51; Rectangle { objectName: "child" } }
        Picture { objectName: "cover"; width: 100; height: 51; fit: Picture.Cover }
        Picture { objectName: "stretch"; width: 100; height: 51; fit: Picture.Stretch } })");
    const Sprite square = Sprite::fromPixels(2, 2, std::vector<Pixel>(4, {255, 0, 0, 255}));
    for (const char* name : {"inside", "cover", "stretch"})
        at(name)->component<Image>()->setSprite(square);
    const auto image = [&](std::string_view name) { return at(name)->visual().item().childItems().front(); };
    ASSERT_TRUE(image("inside")->inherits("QQuickImageBase"));
    EXPECT_EQ(at("inside")->visual().item().childItems().at(1)->objectName(), "child");
    EXPECT_EQ(image("inside")->position(), QPointF(24.5, 0.5));
    EXPECT_EQ(image("inside")->size(), QSizeF(51, 51));
    EXPECT_EQ(image("cover")->size(), QSizeF(100, 51));
    EXPECT_EQ(image("cover")->property("fillMode").toInt(), 2); // Image.PreserveAspectCrop
    EXPECT_EQ(image("stretch")->size(), QSizeF(100, 51));
    EXPECT_EQ(image("stretch")->property("fillMode").toInt(), 0);

    at("inside")->visual().item().setSize(QSizeF(60, 20));
    EXPECT_EQ(image("inside")->position(), QPointF(20, 0));
    EXPECT_EQ(image("inside")->size(), QSizeF(20, 20));
}

// A portrait's face and frame are laid out by its item, with no bindings: as its size changes, and as the size that
// a parent gives it does.
TEST_F(Widgets, APortraitKeepsItsFaceAFifthSmallerThanItsFrameWhateverItsSize) {
    build(R"(Node { PortraitItem { objectName: "portrait"; size: 80
        Picture { objectName: "face" } Picture { objectName: "frame" } } })");
    QQuickItem& portrait = at("portrait")->visual().item();
    const auto item = [&](std::string_view name) -> QQuickItem& { return at(name)->visual().item(); };
    EXPECT_EQ(portrait.size(), QSizeF(80, 80));
    EXPECT_EQ(item("face").position(), QPointF(8, 8));
    EXPECT_EQ(item("face").size(), QSizeF(64, 64));
    EXPECT_EQ(item("frame").position(), QPointF(0, 0));
    EXPECT_EQ(item("frame").size(), QSizeF(80, 80));

    portrait.setProperty("size", 150);
    EXPECT_EQ(item("face").size(), QSizeF(120, 120));
    portrait.setSize(QSizeF(200, 100));
    EXPECT_EQ(item("face").position(), QPointF(20, 20));
    EXPECT_EQ(item("face").size(), QSizeF(160, 60));
    EXPECT_EQ(item("frame").size(), QSizeF(200, 100));
}

// Qt reads a file under the first address off the main thread and under the second at once. A picture reads its
// files off the main thread, the first when it is first shown, and each later one while the last still shows, so that
// a change leaves no gap and no frame waits for a file. What stands inside a bare image node draws the address itself,
// and reads a change at once. A file keeps the way it was first read: Qt keeps a texture for each address.
TEST_F(Widgets, APictureKeepsItsLastFileUntilTheNextIsReadAndABareNodeReadsAChangeAtOnce) {
    build(
        R"(Node { Picture { objectName: "picture"; Rectangle { objectName: "inside" } } ImageNode { objectName: "bare" }
        Picture { objectName: "late" } })");
    const Sprite ball = Sprite::named("ball_face_1");
    const Sprite other = Sprite::named("ball_face_2");
    const Sprite third = Sprite::named("ball_face_3");
    ASSERT_TRUE(ball.url().starts_with("image://picture/"));
    const auto later = [](const Sprite& sprite) {
        return "image://picture-later/" + sprite.url().substr(std::string_view("image://picture/").size());
    };
    const auto url = [&](std::string_view name) { return at(name)->get("spriteUrl").text(); };
    const auto images = [&] {
        std::vector<std::pair<std::string, qreal>> found;
        for (const QQuickItem* child : at("picture")->visual().item().childItems())
            if (child->inherits("QQuickImageBase"))
                found.emplace_back(child->property("source").toUrl().toString().toStdString(), child->opacity());
        return found;
    };
    using Shown = std::vector<std::pair<std::string, qreal>>;

    at("picture")->component<Image>()->setSprite(ball);
    at("bare")->component<Image>()->setSprite(ball);
    Application::step();
    EXPECT_EQ(url("picture"), later(ball));
    EXPECT_EQ(url("bare"), later(ball));
    Screen::settlePictures();
    EXPECT_EQ(images(), (Shown{{later(ball), 1}}));

    at("picture")->component<Image>()->setSprite(other);
    EXPECT_EQ(url("picture"), later(other));
    EXPECT_EQ(images(), (Shown{{later(ball), 1}, {later(other), 0}}));
    // A second change while the first is on its way replaces it.
    at("picture")->component<Image>()->setSprite(third);
    EXPECT_EQ(images(), (Shown{{later(ball), 1}, {later(third), 0}}));
    Screen::settlePictures();
    EXPECT_EQ(images(), (Shown{{later(third), 1}}));
    EXPECT_EQ(at("picture")->visual().item().childItems().back()->objectName(), "inside");
    // Back to a file that Qt holds: at once, in its place.
    at("picture")->component<Image>()->setSprite(ball);
    EXPECT_EQ(images(), (Shown{{later(ball), 1}}));

    at("bare")->component<Image>()->setSprite(other);
    EXPECT_EQ(url("bare"), later(other));
    at("bare")->component<Image>()->setSprite(Sprite::named("ball_face_4"));
    EXPECT_EQ(url("bare"), Sprite::named("ball_face_4").url());
    at("late")->component<Image>()->setSprite(Sprite::named("ball_face_4"));
    Application::step();
    EXPECT_EQ(url("late"), Sprite::named("ball_face_4").url());
}

} // namespace
} // namespace tindral
