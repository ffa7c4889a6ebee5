#include "driver/Gallery.h"

namespace quorvel {

// A new player's lessons on the home screen, after the guided match and its case, one picture a lesson.
GALLERY_PAGE(HomeTutorial) {
    page.run("server preset new");
    page.startGame();
    page.run(R"(wait LoginDailyRewardsDialog/Claim 60
tap LoginDailyRewardsDialog/Claim
wait ClaimDailyRewardsDialog/Skip
tap ClaimDailyRewardsDialog/Skip
tap ClaimDailyRewardsDialog/Collect
wait LoginDailyRewardsDialog/Close 20
tap LoginDailyRewardsDialog/Close
wait TutorialOverlay/AimHint 30
play-turn
play-match 1500
match-result 20
tap ResultHome
wait LootBoxOpeningDialogZorvenleague/Skip 60
tap LootBoxOpeningDialogZorvenleague/Skip
tap LootBoxOpeningDialogZorvenleague/Collect
wait ZorvenleaguePlayerStatusDialogV2/Body 30
seconds 1
tap ZorvenleaguePlayerStatusDialogV2/TapHere
wait TutorialWelcome 30)");
    const struct {
        const char* shot;
        const char* tap;
    } lessons[]{
        {"welcome", "TutorialNext"}, {"cues", "TutorialCuesTab"},
        {"card", "TutorialCueCard"}, {"level-up", "TutorialLevelUp/Active"},
        {"levelling", ""},
    };
    for (const auto& [shot, tap] : lessons) {
        page.seconds(1);
        page.shot(shot);
        if (*tap)
            page.run(std::string("tap ") + tap);
    }
    // The cue's level takes the player up a level too, and that lesson comes before the way home.
    page.run("wait PlayerLevelUpDialog/Accept 10");
    page.seconds(1);
    page.shot("player-level");
    page.run("tap PlayerLevelUpDialog/Accept\nwait TutorialHomeTab 30\ntap TutorialHomeTab\nwait TutorialPlayHand");
    page.seconds(1);
    page.shot("play");
}

} // namespace quorvel
