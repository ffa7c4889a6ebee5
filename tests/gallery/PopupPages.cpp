/*
 * Shows the popups with sample texts, one by one or stacked, and the layers for login and flying
 * resources. samples() is the one list behind both popup pages, so an entry added there appears in
 * the single pictures and in the stack. Popups and dialogs are opened through their managers,
 * which need their layer shown first.
 */
#include "driver/Gallery.h"
#include "engine/assets/Sprite.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/popups/RoomLockedPopup.h"

namespace quorvel {

namespace {

// One call of OpenPopup. Fields left out at the end of an entry are empty strings, so {ErrorPopup}
// opens with no title, text or button label of its own.
struct Sample {
    PopupId id;
    std::string title;
    std::string text;
    std::string button;
};

/// The texts are those that the popups' callers pass.
std::vector<Sample> samples() {
    using enum PopupId;
    using namespace MessagesConfig;
    // The order matters to PopupStack: the last entry ends up on top.
    return {
        {WaitingPopup, MSG_PLEASE_WAIT()},
        {InGameSettingsPopup},
        {SettingsPopup},
        {DisconnectionPopup},
        {WarningPopup, "Maintenance", "We are brushing the tables. The club opens again at 14:00 UTC.", "RETRY"},
        {ErrorPopup},
        {SimpleConfirmationPopup, "", MSG_LEVELUPCUE_ERR_2()},
        {NoticePopup, MSG_CONNECTION_1(), MSG_CONNECTION_2()},
        {InGamePlayerProfilePopup, "Guest 2317", "Level 14\n86 games won"},
        {InGameCueSelectionPopup, "", "Play the next rack with Sun Dragon?"},
        {WaitingPopupAsLoaderDesign},
        {PurchaseStatePopup, "CONGRATULATIONS!", "You received 1,500 Gold"},
        {PurchaseConfirmationPopup, "", "Buy the starter bundle?"},
        {NotEnoughResourcesPopup},
        {GameUpdatePopup, MSG_LOGIN_FAILED_TITLE_1(), MSG_LOGIN_FAILED_BODY_1()},
        {OneTimeOfferPopup, MSG_OTO_TITLE(), MSG_OTO_MESSAGE(), "25,000 <sprite name=smallCoin>"},
        {NotEnoughResourcesPopupV2},
        {LowOnCopiesPopup, "", MSG_LEVELUPCUE_ERR_6()},
        {LowOnGoldPopup, MSG_MORECOINS_5(), MSG_MORECOINS_2()},
        {LowOnGemsPopup, MSG_MOREGEMS_5(), MSG_MOREGEMS_3()},
        {RoomLockedPopup, MSG_ROOM_1(), MSG_ROOM_2()},
        {PurchaseConfirmationGoldPopup, MSG_MORECOINS_6(), "5,000 <sprite name=smallCoin>",
         "<color=#FF0000>120</color> <sprite name=smallDiamondLight>"},
        {PurchaseStatePopupWithVFX, "CONGRATULATIONS!", "You received 80 Gems"},
        {LanguageSettingsConfirmationPopup},
        {CueUpgradeRewardPopup},
    };
}

} // namespace

GALLERY_PAGE(Popups) {
    const auto popups = page.show<PopupManager>("PopupLayer");
    // This popup shows more than a title and a text, so its image, division and amounts are filled
    // in before the loop opens it.
    const auto locked = popups->GetPopup<RoomLockedPopup>(PopupId::RoomLockedPopup);
    locked->SetImage(Sprite::named("badge_4"));
    locked->SetDivisionHeader(4);
    locked->SetDivisionName(4);
    locked->SetSpecsInfo(6800, 25000);

    for (const auto& [id, title, text, button] : samples()) {
        popups->OpenPopup(id, {}, {}, title, text, false, button);
        // The loader design runs for ten seconds before its picture, the others for 0.6.
        page.seconds(id == PopupId::WaitingPopupAsLoaderDesign ? 10 : 0.6);
        page.shot(std::string(nameOf(id)));
        // Closed before the next one opens, so that no picture shows two popups.
        popups->ClosePopup(id);
    }
}

// Every popup at once, the last opened on top, for a journey to close one after the other.
GALLERY_PAGE(PopupStack) {
    const auto popups = page.show<PopupManager>("PopupLayer");
    for (const auto& [id, title, text, button] : samples())
        popups->OpenPopup(id, {}, {}, title, text, false, button);
}

// The volumes alone, for a journey to set them.
GALLERY_PAGE(Settings) {
    page.show<PopupManager>("PopupLayer")->OpenPopup(PopupId::SettingsPopup);
}

GALLERY_PAGE(LoginLoader) {
    page.show<PopupManager>("PopupLayer");
    page.show<DialogManager>("DialogLayer")->OpenDialog(DialogId::PleaseWaitDialogAsLoader);
}

GALLERY_PAGE(ResourceTrail) {
    // The layer has to be there before the broadcast, or nothing would show the flight. The short
    // wait lets it come up.
    page.showQml("ResourceTrailLayer {}");
    page.seconds(0.1);
    // The payload is JSON text, and its message carries the amount to show.
    broadcastAnimation(LocalEvents::AnimationEventFlyGemsTowards, {.Payload = R"({"message":"+80 Gems"})"});
    page.seconds(0.6);
    page.shot("gems");
    broadcastAnimation(LocalEvents::AnimationEventFlyGemAndGoldTowards,
                       {.Payload = R"({"message":"+5,000 Gold +80 Gems"})"});
    page.seconds(1.3);
    page.shot("both");
}

} // namespace quorvel
