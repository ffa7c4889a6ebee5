#include "base/Clock.h"
#include "driver/Gallery.h"
#include "game/home/club/ClubsChatManager.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/model/ApplicationModel.h"
#include "game/network/GameEnvironment.h"
#include "game/network/lounge/LoungeCommunicator_i.h"
#include "protocol/lounge/Replies.h"

#include <fmt/format.h>

#include <functional>

namespace quorvel {

namespace {

void arriveHome(auto& page) {
    page.run("server preset veteran");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
}

/// What the result screen says on its way home, around the league's word on the match.
void comeHomeFromAWin(auto& page, const std::function<void()>& leagueNews) {
    HomeSequenceManager::GetInstance().GoingToGame();
    broadcast(LocalEvents::GameOverDataFlag, {.Payload = R"({"playerWin": true})"});
    leagueNews();
    page.frames(2);
    broadcast(LocalEvents::FromGameOverToHomeScreen, {.Payload = R"({"playerWin": true})"}, NavigationButtonId::Home);
}

/// The first match of a day on this device brings the interstitial offer on the way home.
void closeInterstitial(auto& page) {
    page.run("wait InterstitialDialog\ntap InterstitialDialog/Close\ngone InterstitialDialog");
}

void arriveHomeInSilver(auto& page) {
    page.run("server preset regular");
    page.run("server set division 3");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
}

/// Winnings that reach Gold: its room opens and the season room flies to its new place. With `loseFocus` the
/// window loses and regains the focus half-way, which rebuilds the cards; the flow still ends.
void comeHomePromoted(auto& page, bool loseFocus) {
    arriveHomeInSilver(page);
    page.seconds(2);
    // As the lounge tells of winnings that reach the next division.
    comeHomeFromAWin(page, [&] {
        GameEnvironment::getLoungeCommunicator()->handleMessage(reply::DivisionPromotionReward(4, 0, 0, 0));
        page.run("server set division 4");
    });
    for (int i = 1; i <= 8; ++i) {
        page.seconds(1.5);
        if (loseFocus && i == 4)
            page.run("focus off\nframes 10\nfocus on");
        page.shot(std::to_string(i));
    }
    // The promotion won in the match is announced once the leaderboard has moved.
    page.run("wait ZorvenleaguePlayerStatusDialogV2/Body 30\ntap ZorvenleaguePlayerStatusDialogV2/TapHere\n"
             "gone ZorvenleaguePlayerStatusDialogV2");
    closeInterstitial(page);
    // Gold's pack is offered at the end; leaving it goes through the last chance.
    page.run("wait OneTimePromotionOfferDialog\ntap OneTimePromotionOfferDialog/Close\nwait OneTimeOfferPopup");
    page.seconds(1);
    page.shot("last-chance");
    page.run("tap OneTimeOfferPopup/Accept\ngone OneTimePromotionOfferDialog");
    page.run("tap NavClub\nwait ClubTab\ntap NavHome\nwait HomeTab");
    page.seconds(1);
    page.shot("end");
}

/// From the room's Play to the result and home again, all by the pointer; then the flow home runs its course.
void playARoom(auto& page, std::string_view room) {
    page.run("server preset regular");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    page.seconds(1);
    page.shot("before");
    page.run(fmt::format("tap {}/Play\nplay-match 1500\nmatch-result 20", room));
    page.seconds(4);
    page.shot("result");
    page.run("tap ResultHome\nwait HomeScreen");
    for (int i = 1; i <= 4; ++i) {
        page.seconds(1.5);
        page.shot(std::to_string(i));
    }
    closeInterstitial(page);
    page.run("tap NavClub\nwait ClubTab\ntap NavHome\nwait HomeTab");
    page.seconds(1);
    page.shot("end");
}

} // namespace

GALLERY_PAGE(HomeAfterPractice) {
    playARoom(page, "NS0");
}

GALLERY_PAGE(HomeAfterWager) {
    playARoom(page, "NS2");
}

// The flow home after a won match, on the home screen itself: the own row flies from rank 12 to rank 5.
GALLERY_PAGE(HomeAfterWin) {
    arriveHomeInSilver(page);
    page.run("server set rank 12\ntap NavClub\ntap NavHome");
    page.seconds(4);
    page.shot("before");
    comeHomeFromAWin(page, [&] { page.run("server set rank 5"); });
    page.seconds(0.9);
    page.shot("flight");
    page.seconds(6);
    page.shot("after");
}

GALLERY_PAGE(HomeAfterPromotion) {
    comeHomePromoted(page, false);
}

GALLERY_PAGE(HomeAfterPromotionLosingFocus) {
    comeHomePromoted(page, true);
}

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
