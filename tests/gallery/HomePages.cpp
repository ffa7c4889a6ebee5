#include "base/Clock.h"
#include "driver/Gallery.h"
#include "game/home/club/ClubsChatManager.h"

namespace quorvel {

namespace {

void arriveHome(auto& page) {
    page.run("server preset veteran");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
}

} // namespace

GALLERY_PAGE(Home) {
    arriveHome(page);
    page.seconds(2);
    page.shot("rooms");
    page.run("server maintenance in 899");
    page.seconds(2);
    page.shot("maintenance");
    for (const std::string tab : {"Shop", "Cues", "Trade"}) {
        page.run("tap Nav" + tab);
        page.seconds(1);
        page.shot(tab);
    }
}

GALLERY_PAGE(HomeClub) {
    arriveHome(page);
    ClubsChatManager& chat = ClubsChatManager::Instance();
    const auto add = [&](ClubChatType type, int minutesAgo, const char* name, const char* role, const char* text) {
        chat.AddChatMessage({Clock::utcMillis() - minutesAgo * 60'000, text, 0, name, role, type});
    };
    add(ClubChatType::Others, 190, "User21", "Owner", "Congrats to the top scorers this week!");
    add(ClubChatType::Notification, 80, "System", "", "User 1025 joined the club");
    add(ClubChatType::Others, 65, "User88", "Admin",
        "Reminder: Weekly tournament starts in 30 mins. Bring your best cue, the final is played in the Royal Casino.");
    add(ClubChatType::Warning, 30, "System", "", "User 456 has left the club");
    add(ClubChatType::Others, 4, "User7", "Member", "Anyone up for a friendly match?");
    page.run("tap NavClub");
    page.run("tap ClubChat/Send");
}

} // namespace quorvel
