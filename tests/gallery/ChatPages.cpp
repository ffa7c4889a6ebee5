/*
 * Puts the quick chat and the chat dialog into set states and takes named pictures along the way.
 * The two quick-chat pages show the view by itself, hand it a player and then drive it with tap
 * commands, while the dialog page types and sends its lines one after another.
 */
#include "driver/Gallery.h"
#include "game/chat/QuickChatMainView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/Inventory.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/shop/ProductProvider.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/network/MessagePropegator2.h"

#include <fmt/core.h>

namespace quorvel {

GALLERY_PAGE(QuickChat) {
    const auto chat = page.show<QuickChatMainView>("QuickChat");
    // One player record is shared by the view and the application model, so both agree on who the
    // local player is.
    chat->PlayerData = applicationModel().PlayerData = std::make_shared<vOPlayerData>(vOPlayerData{.UserId = "7"});
    page.run("tap Chat");
    page.seconds(0.5);
    page.shot("picker");
    // The label is looked up rather than written out, so the tap follows the translated text.
    page.run(fmt::format("tap \"{}\"", QuorvelTools::GetTranslatedEmojiCappedChat("Thanks!")));
    chat->ReceiveIncomingChat(8, 42);
    page.seconds(0.5);
    page.shot("bubbles");
}

// A cue with special emoji at level 2: the first stands in for its base, the others wait for levels 3 and 5.
GALLERY_PAGE(QuickChatSpecial) {
    features().m_specialEmojis = true;
    ProductProvider::getProductProvider();
    // The order matters: the stats go in first, then the cue, and only then findCue, whose result
    // is dereferenced without a check.
    MessagePropegator2::CueStats({.cues = {{.cueID = 403, .rarity = 4}}});
    Inventory& inventory = Inventory::getInventory();
    inventory.addCue(403, 1);
    inventory.findCue(403)->setLevel(2);
    inventory.setEquippedCue(inventory.findCue(403));
    const auto chat = page.show<QuickChatMainView>("QuickChat");
    chat->PlayerData = applicationModel().PlayerData = std::make_shared<vOPlayerData>(vOPlayerData{.UserId = "7"});
    page.run("tap Chat");
    page.seconds(0.5);
    page.shot("picker");
    page.run("tap ChatItem2");
    page.seconds(0.5);
    page.shot("sent");
}

GALLERY_PAGE(ChatDialog) {
    page.showQml("ChatDialog {}");
    for (const char* line : {"Anyone up for nine-ball?", "Harbour Hall, in five minutes."}) {
        page.run("tap Message");
        page.run(std::string("type ") + line);
        page.run("tap Send");
    }
}

} // namespace quorvel
