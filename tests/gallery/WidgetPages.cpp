/*
 * Fills two pages of interface widgets with fixed sample data. The Widgets page sets balances,
 * avatars, meters and a progress bar, then captures one section into an image before it disables
 * and tints components. The WidgetLists page gives a recycling list a function that fills a row
 * from its item, and then adds a hundred ranks.
 */
#include "driver/Gallery.h"
#include "engine/ui/Image.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOPlayerData.h"
#include "game/ui/avatars/AvatarRenderer.h"
#include "game/ui/avatars/AvatarView.h"
#include "game/ui/capture/ScreenCaptureHelper.h"
#include "game/ui/effects/EnableDisableComponent.h"
#include "game/ui/effects/TintAllChildImages.h"
#include "game/ui/progress/BasicProgressBar.h"
#include "game/ui/progress/PropertySpecs.h"
#include "game/ui/scroll/RecycleScrollView.h"
#include "game/ui/wallet/UpperLeftLabelView.h"

namespace quorvel {

namespace {

// Looks up the four avatars by the names of their nodes, so the scene must hold nodes with these
// names and the matching component on each.
void fillAvatars(const SceneObject& root) {
    const auto card = root.findChild("Card")->component<AvatarView>();
    card->SetPlayerData(std::make_shared<vOPlayerData>(
        vOPlayerData{.Level = 27, .PlayerName = "Amara", .PlayerSpriteImage = Sprite::named("avatar_4")}));
    card->ChangeFrame(Sprite::named("avatar_frame_4"));
    card->SetPlayerRanking(112);
    card->ShowMedal(true);
    card->GetMedal()->ChangeSkinMedal(Sprite::named("badge_4"));

    const auto plain = root.findChild("PlainCard")->component<AvatarView>();
    // The name carries a tag that is never closed, so the page shows what the card makes of markup
    // in a player's name.
    plain->SetPlayerName("Guest <b>48213");
    plain->SetPlayerLevel(1);

    const auto winner = root.findChild("Winner")->component<AvatarRenderer>();
    winner->UpdateAvatarImage({.AvatarId = 8, .DivisionIdOld = 9});
    winner->UpdateAvatarName("Lola");
    winner->SetRanking(1);
    winner->SetRankingEnabled(true);
    winner->SetAvatarEffectsEnabled(true);

    const auto loser = root.findChild("Loser")->component<AvatarRenderer>();
    loser->UpdateAvatarImage({.AvatarId = 13, .DivisionIdOld = 2});
    loser->UpdateAvatarName("Walter");
}

} // namespace

GALLERY_PAGE(Widgets) {
    const auto root = page.show("WidgetsPage");
    Wallet::getWallet().changeBalance(CurrencyType::Chips, 1234567);
    Wallet::getWallet().changeBalance(CurrencyType::Gems, 85);
    root->componentInChildren<UpperLeftLabelView>()->SetMenuLabel("Widgets");
    fillAvatars(*root);

    for (const auto& [name, value] : {std::pair{"Power", 7}, {"Spin", 4}}) {
        const auto meter = root->findChild(name)->component<PropertySpecs>();
        meter->SetPropertyValue(value);
        // Progress is a share of ten: the value 7 gives 0.7 and 4 gives 0.4.
        meter->SetProgress(static_cast<float>(value) / 10);
    }
    root->componentInChildren<BasicProgressBar>()->UpdateProgressBarByAnimation(1, 0.2F, 0.8F);

    page.frames(2);
    const auto copy = root->findChild("Copy")->component<Image>();
    // The capture runs as a routine and hands over its picture through the callback, which holds
    // its own reference to the image. The time that passes below lets it run before the disabling
    // and tinting change the page.
    copy->startRoutine(ScreenCaptureHelper::CaptureSection(
        root->findChild("Tinted"), [copy](const Sprite& picture) { copy->setSprite(picture); }));
    page.seconds(0.7);
    root->componentInChildren<EnableDisableComponent>()->DoDisable();
    root->componentInChildren<TintAllChildImages>()->ApplyTintToAllChildren();
}

GALLERY_PAGE(WidgetLists) {
    const auto list = page.show("WidgetListsPage")->componentInChildren<RecycleScrollView>();
    // Each item must be added as an int, since any_cast throws on another type. Rank 1 shows the
    // amount 2500000, avatar 1 and frame 11; rank 100 shows 25000, avatar 0 and frame 1, so the
    // avatar stays within 0 to 19 and the frame within 1 to 11.
    list->SetSetupFunction([](const std::any& item, const Ref<SceneObject>& row) {
        const int rank = std::any_cast<int>(item);
        const auto view = row->componentInChildren<DynamicAvatarView>();
        view->SetRankInfo(rank);
        view->SetNameInfo(fmt::format("Player {}", rank));
        view->SetAmountInfo(2500000 / rank);
        view->SetAvatarImageById(rank % 20);
        view->SetAvatarFrameImage(11 - rank / 10);
    });
    for (int rank = 1; rank <= 100; ++rank)
        list->AddToEnd(rank);
    list->EnableScrollFunctionality();
    page.seconds(4);
}

} // namespace quorvel
