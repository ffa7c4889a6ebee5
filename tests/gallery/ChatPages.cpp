#include "driver/Gallery.h"
#include "game/chat/QuickChatMainView.h"
#include "game/model/ApplicationModel.h"

namespace quorvel {

GALLERY_PAGE(QuickChat) {
    const auto chat = page.show<QuickChatMainView>("QuickChat");
    chat->PlayerData = applicationModel().PlayerData = std::make_shared<vOPlayerData>(vOPlayerData{.UserId = "7"});
    page.run("tap Chat");
    page.seconds(0.5);
    page.shot("picker");
    page.run("tap \"Thanks!\"");
    chat->ReceiveIncomingChat(8, 42);
    page.seconds(0.5);
    page.shot("bubbles");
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
