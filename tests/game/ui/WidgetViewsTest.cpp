/*
 * Builds small widget trees from QML text and checks what they show and which shared state they
 * change. A test typically calls a component found by type, or taps an object found by name, then
 * reads back texts, colours, sizes or pixels. Several tests go through process-wide objects such
 * as the wallet, the audio settings, the URL opener and the screen size, so their numbers depend
 * on the state these start in. Where a widget saves a state to restore it later, the saving call
 * is made twice to show that the second one does not overwrite what was saved.
 */
#include "WidgetTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOPlayerData.h"
#include "game/ui/avatars/AvatarRenderer.h"
#include "game/ui/avatars/AvatarView.h"
#include "game/ui/avatars/DynamicAvatarView.h"
#include "game/ui/buttons/ButtonGroupView.h"
#include "game/ui/capture/ScreenCaptureHelper.h"
#include "game/ui/effects/EnableDisableComponent.h"
#include "game/ui/effects/TintAllChildImages.h"
#include "game/ui/layout/ElementScaleAdjuster.h"
#include "game/ui/layout/Stretch.h"
#include "game/ui/sound/AudioManager.h"
#include "game/ui/text/ClickableText.h"
#include "game/ui/text/EmailOpener.h"
#include "game/ui/text/EnumHelper.h"
#include "game/ui/text/FontHelper.h"
#include "game/ui/text/HyperlinkTMPro.h"
#include "game/ui/wallet/TopLineView.h"
#include "platform/OpenUrl.h"

namespace quorvel {
namespace {

using WidgetViewsTest = WidgetTest;

TEST_F(WidgetViewsTest, CountersFollowTheWalletAndCreditRewardsOnce) {
    Wallet& wallet = Wallet::getWallet();
    // The expected sums take the wallet to be at 0 before this line.
    wallet.changeBalance(CurrencyType::Chips, 1234067);
    build(R"(ResourceCounter { objectName: "Gold" } ResourceCounter { objectName: "Twin" }
        ResourceCounter { objectName: "Gems"; gems: true }
        Label { objectName: "Plain"; Script { type: "WalletLabel" } })");
    EXPECT_EQ(textOf("Gold"), "1,234,067");

    // Two gold counters hear two broadcasts, yet the pending 500 must be added once: 1,234,067 +
    // 500 = 1,234,567. Crediting per counter or per broadcast would give more.
    applicationModel().AcquiredGold = 500;
    broadcast(LocalEvents::ResourcesUpdate);
    broadcast(LocalEvents::ResourcesUpdate);
    EXPECT_EQ(textOf("Gold"), "1,234,567");
    EXPECT_EQ(textOf("Plain"), "1234567");
    EXPECT_EQ(textOf("Gems"), "0");

    root->destroy();
    Application::step();
    // With the counters gone, nobody credits this pending amount, so the balance grows by the 1
    // below and nothing else.
    applicationModel().AcquiredGold = 500;
    broadcast(LocalEvents::ResourcesUpdate);
    wallet.changeBalance(CurrencyType::Chips, 1);
    EXPECT_EQ(wallet.getBalance(CurrencyType::Chips), 1234568);
}

TEST_F(WidgetViewsTest, ALaterShowDoesNotCancelADelayedHide) {
    build(R"(TopLine { objectName: "Line" })");
    // The delay is in milliseconds: the line is still active after 0.5 s and gone by 1.5 s,
    // although Show was called in between.
    the<TopLineView>()->Hide(600);
    the<TopLineView>()->Show(0);
    Application::stepSeconds(0.5);
    EXPECT_TRUE(at("Line")->isActiveSelf());
    Application::stepSeconds(1);
    EXPECT_FALSE(at("Line")->isActiveSelf());
    the<TopLineView>()->Show(100);
    Application::stepSeconds(1);
    EXPECT_TRUE(at("Line")->isActiveSelf());
    EXPECT_EQ(at("Line")->opacity(), 1);
}

TEST_F(WidgetViewsTest, AvatarCardWritesThroughAndKeepsItsPicture) {
    build("AvatarCard {}");
    const auto card = the<AvatarView>();
    // Name and picture are set before the card has any player data, which must be allowed.
    card->SetPlayerName("Early");
    card->SetAvatar(Sprite::named("avatar_3"));
    // The name contains markup on purpose: it has to appear as typed, not turn the label bold. No
    // picture is given here, so the one set earlier must remain.
    const auto data = std::make_shared<vOPlayerData>(vOPlayerData{.Level = 7, .PlayerName = "<b>Ada"});
    card->SetPlayerData(data);
    card->SetPlayerRanking(22);
    EXPECT_EQ(richText::plain(textOf("Name")), "<b>Ada");
    EXPECT_EQ(textOf("Level"), "7");
    EXPECT_EQ(at("Ranking")->componentsInChildren<Text>().at(1)->text(), "nd");
    // The card keeps the shared object itself and not a copy, so a ranking set on the card can be
    // read through the test's own pointer.
    EXPECT_EQ(data->Ranking, 22);
    EXPECT_EQ(the<Image>()->sprite().name(), "avatar_3");
}

TEST_F(WidgetViewsTest, AvatarGoldKeepsAllItsDigits) {
    build(R"(DynamicAvatar { goldLabel: gold; Body { id: gold; objectName: "Gold" } })");
    // Above the 32-bit range the amount must not turn negative.
    the<DynamicAvatarView>()->SetAmountInfo(3'000'000'000);
    // In 32 bits the amount would wrap to 3,000,000,000 - 4,294,967,296 = -1,294,967,296.
    EXPECT_EQ(textOf("Gold"), R"(3B <sprite name="smallCoin">)");
}

TEST_F(WidgetViewsTest, ShowcaseComesBackWithItsBadgeButWithoutEffects) {
    build("ShowcaseAvatar {}");
    const auto avatar = the<AvatarRenderer>();
    avatar->SetRankingEnabled(true);
    avatar->SetAvatarEffectsEnabled(true);
    // Hides the badge for the moment without changing the setting above, so the next Show brings
    // it back. The effects do not return by themselves.
    avatar->EnableRanking(false);
    avatar->Hide();
    avatar->Show();
    EXPECT_TRUE(at("Ranking")->isActiveInHierarchy());
    EXPECT_FALSE(at("Effects")->isActiveInHierarchy());
}

TEST_F(WidgetViewsTest, ControlsReachTheirSettingsAndGroups) {
    // The controls lie 200 apart so that a tap reaches just one of them. Handlers and types are
    // named in strings, so renaming a method shows up here at run time and not when compiling.
    build(R"(VolumeRow { width: 900; volumeType: 1 }
        ToggleSwitch { id: shake; objectName: "Shake"; y: 200; onToggled: setting.call("OnSwitcherToggleChange") }
        Script { id: setting; type: "CustomToggle"; property Item switcher: shake }
        PrimaryButton { id: seven; objectName: "Seven"; y: 400; Script { type: "CustomButton"; property int m_id: 7 } }
        Script { type: "ButtonGroupView"; property list<Item> m_buttonList: [seven] })");
    EXPECT_EQ(at("MusicVolume")->get("value").real(), 0.5F);
    tap("MusicVolume", 0.99F);
    tap("Shake");
    EXPECT_EQ(AudioManager::Instance().BgmVolume(), 1);
    // Moving the music slider must leave the effects volume at its starting value.
    EXPECT_EQ(AudioManager::Instance().SfxVolume(), 0.5F);
    EXPECT_FALSE(AudioManager::Instance().Vibration());

    // A disabled button must not report to its group, whose id stays at -1 until the second tap.
    the<CustomButton>()->OnEnableButton(false);
    tap("Seven");
    EXPECT_EQ(the<ButtonGroupView>()->id, -1);
    the<CustomButton>()->OnEnableButton(true);
    tap("Seven");
    EXPECT_EQ(the<ButtonGroupView>()->id, 7);
}

TEST_F(WidgetViewsTest, OnlyListedLegalLinksAnswer) {
    build(
        R"(Label { id: legal; objectName: "Legal"; hit: true; text: "<link=tos>terms</link> and also <link=pp>privacy</link>"
        Script { type: "ClickableText"; property var linkTextList: ["tos"] }
        Script { type: "HyperlinkTMPro"; property Item m_text: legal } })");
    std::string trace;
    the<ClickableText>()->ClickedTermsOfServices.add([&] { trace += "T"; });
    the<ClickableText>()->ClickedPrivacyPolicy.add([&] { trace += "P"; });
    the<HyperlinkTMPro>()->ClickedHyperLink.add([&](const std::string& id) { trace += id + " "; });
    // The taps land on the first link, on the plain words between and on the second link. The
    // first gives "T" and "tos "; the middle gives nothing; the last gives just "pp ", because
    // "pp" is not in linkTextList and so no "P" is added.
    for (const float across : {0.1F, 0.5F, 0.9F})
        tap("Legal", across);
    EXPECT_EQ(trace, "Ttos pp ");
}

TEST_F(WidgetViewsTest, TextHelpers) {
    std::string opened;
    setUrlOpener([&](const std::string& url) { return !(opened = url).empty(); });
    EmailOpener{"help@example.org", "A + B", "x&y"}.OpenEmailClient();
    // Resets the opener, because the lambda refers to a local variable of this test.
    setUrlOpener({});
    // An unescaped plus could be read as a space, and a bare ampersand would end the body early.
    EXPECT_EQ(opened, "mailto:help@example.org?subject=A%20%2B%20B&body=x%26y");

    EXPECT_EQ(EnumHelper::GetEnumDescription(ZLDivision::MasterI), "Master I");
    EXPECT_EQ(EnumHelper::GetEnumDescription(ZLDivision::None), "None");
    EXPECT_EQ(EnumHelper::GetEnumDescription(ZLDivision{12}), "12");
}

TEST_F(WidgetViewsTest, PriceLabelSwitchesFontsAndFollowsItsText) {
    build(R"(Label { id: price; objectName: "Price"; height: 70; text: "5"; Script { type: "AdjustTextBounds" } }
        Script { type: "FontHelper"; property Item m_textInfo: price; property string m_stylizedFont: Theme.headingFont })");
    const auto fonts = the<FontHelper>();
    fonts->SetText("Play for free");
    // The bounds follow the text during a step, so the size is compared after one. Width comes
    // from the text, while the height of 70 stays as set.
    Application::step();
    const Vec2 standard = the<Text>()->preferredSize();
    EXPECT_EQ(at("Price")->size(), (Vec2{standard.x, 70}));

    fonts->RemoveResourceIconAndSetFontSize();
    // The second call must not save the already changed size as the original, or the restore below
    // would miss the standard size.
    fonts->RemoveResourceIconAndSetFontSize();
    EXPECT_GT(the<Text>()->preferredSize().x, standard.x);
    fonts->RestoreFromResourceRemoval();
    EXPECT_EQ(the<Text>()->preferredSize(), standard);
    fonts->SetFontToStylized();
    EXPECT_LT(the<Text>()->preferredSize().x, standard.x);
}

TEST_F(WidgetViewsTest, GreyingAndTintingAreUndoneExactly) {
    build(R"(Script { type: "EnableDisableComponent" }
        Script { type: "TintAllChildImages"; property bool automateAll: true; property color tintColor: "black" }
        Picture { objectName: "Coin"; sprite: "icon_gold"; tint: "red"; Picture { objectName: "Gem"; sprite: "icon_gem" } }
        Pressable { Label { color: "red" } Label { color: "blue" } })");
    const auto coin = at("Coin")->component<Image>();
    const auto gem = at("Gem")->component<Image>();
    the<EnableDisableComponent>()->DoDisable();
    // Repeated on purpose: if grey colours were saved as the originals here, DoEnable could not
    // bring back pure blue.
    the<EnableDisableComponent>()->DoDisable();
    EXPECT_TRUE(gem->isGreyscale());
    EXPECT_FALSE(the<Button>()->isInteractable());
    // Pure red turns into its brightness, for which red has the weight 0.299.
    EXPECT_NEAR(the<Text>()->color().g, 0.299, 0.005);
    the<EnableDisableComponent>()->DoEnable();
    EXPECT_FALSE(gem->isGreyscale());
    EXPECT_EQ(root->componentsInChildren<Text>().at(1)->color(), (Color{0, 0, 1}));

    // The listed object is left out of the tinting, so the coin keeps its red while the gem inside
    // it turns black.
    the<TintAllChildImages>()->ApplyTintToAllChildren({at("Coin")});
    EXPECT_EQ(coin->color(), (Color{1, 0, 0}));
    EXPECT_EQ(gem->color(), Color::black());
    the<TintAllChildImages>()->ClearTint();
    EXPECT_EQ(gem->color(), Color::white());
}

TEST_F(WidgetViewsTest, LayoutHelpersSizeTheirObjects) {
    build(
        R"(Node { id: band; objectName: "Band"; Script { type: "StretchVerticalByPercent"; property Item offsetView: band } }
        Node { objectName: "Half"; Script { type: "StretchToParentByPercent"; property real m_horizontalMax: 0.5 } }
        Node { objectName: "Pair"; Script { type: "FitToChild" } Node { width: 80; height: 30 } Node { width: 40; height: 90 } }
        Picture { id: coin; objectName: "Coin"; sprite: "icon_gold"
            Script { type: "StretchImageProportionallyAtFullscreen"; property Item targetImage: coin } }
        Node { objectName: "Strip"; width: 300; height: 50; Script { type: "StretchToScreenHelper" } }
        Node { id: row; objectName: "Row"; HorizontalLayout { spacing: 40; fitWidth: true } Node { objectName: "Card" } Node {}
            Script { type: "ElementScaleAdjuster"; property Item container: row; property Item layoutGroup: row } })");
    the<StretchToScreenHelper>()->StretchToFullWidth();
    // Half takes 0.5 * 1920 = 960 of the parent's width. Pair is 80 + 40 = 120 wide but takes its
    // height from the first child. Coin stays square and is limited by the screen's height of
    // 1080.
    const std::pair<const char*, Vec2> sizes[] = {{"Band", {1920, 780}},
                                                  {"Half", {960, 1080}},
                                                  {"Pair", {120, 30}},
                                                  {"Coin", {1080, 1080}},
                                                  {"Strip", {1920, 50}}};
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(at(name)->size(), size) << name;
    the<StretchToScreenHelper>()->RevertToOriginal();
    EXPECT_EQ(at("Strip")->width(), 300);

    // Both nodes in the row have no width, so the row's width is the spacing itself. The wide
    // screen comes first, so the second pass also shows that scale and spacing return to normal.
    for (const auto& [width, scale, spacing] : {std::tuple{2400, 0.8, 20}, {1944, 1, 40}}) {
        Screen::resize(width, 1080);
        Application::step();
        EXPECT_NEAR(at("Card")->scale().x, scale, 0.001);
        EXPECT_EQ(at("Row")->width(), spacing);
    }
}

TEST_F(WidgetViewsTest, CapturesAreCutToTheScreenAndCanIsolateAnObject) {
    build(
        R"(Node { id: red; objectName: "Red"; x: -50; width: 150; height: 40; Rectangle { anchors.fill: parent; color: "red" } }
        Node { objectName: "Cover"; anchors.fill: parent; Rectangle { anchors.fill: parent; color: "blue" } }
        Picture { id: photo; objectName: "Photo"; y: 500; width: 10; height: 10 }
        Script { type: "ScreenshotGameObject"; property Item objectToCapture: red; property Item renderer: photo })");
    // Pixel rows count from the bottom, so 1070 lies 10 below the top edge, inside the red object.
    // Red appears although the blue cover lies over it on the screen, because this capture
    // isolates its object.
    EXPECT_EQ(the<Image>()->sprite().pixel(10, 1070), (Pixel{255, 0, 0, 255}));

    Sprite section;
    // Passes its picture to the callback during the next step; section is a local captured by
    // reference, so that step has to happen within this test.
    the<Image>()->startRoutine(
        ScreenCaptureHelper::CaptureSection(at("Red"), [&](const Sprite& picture) { section = picture; }));
    Application::step();
    // The object starts 50 left of the screen, so 150 - 50 = 100 remain. This capture takes the
    // screen as it is seen, hence the blue of the cover.
    EXPECT_EQ(section.size(), (Vec2{100, 40}));
    EXPECT_EQ(section.pixel(10, 10), (Pixel{0, 0, 255, 255}));
}

} // namespace
} // namespace quorvel
