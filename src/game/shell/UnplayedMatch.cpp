#include "game/shell/UnplayedMatch.h"

#include "base/Scheduler.h"
#include "engine/localization/Localization.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/CoreManager.h"
#include "game/shell/PreloaderManager.h"
#include "game/shell/ScreenManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

namespace {

bool isMatchMakingShown() {
    const auto screens = ScreenManager::GetInstance();
    return screens && screens->GetCurrentScreenName() == ScreenNames::MatchMakingScreen;
}

} // namespace

void UnplayedMatch::leaveUnloaded() {
    Scheduler::post([] {
        // A fresh login may have taken the player home meanwhile.
        if (!PreloaderManager::Instance().IsInGame)
            return;
        QuorvelLogger::LogError("The match could not load its cue and table: leaving it");
        leaveGameScene();
        if (isMatchMakingShown())
            CoreManager::GoBackToHomeScreen();
        else
            changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
        showSetupIssue();
    });
}

bool UnplayedMatch::leaveForRelogin() {
    PreloaderManager& preloader = PreloaderManager::Instance();
    if (!preloader.IsInGame)
        return false;
    preloader.UnloadSceneByBuildIndex(PreloaderManager::gameScene);
    leaveGameScene();
    return true;
}

void UnplayedMatch::showSetupIssue() {
    PopupManager::GetInstance()->OpenPopup(PopupId::NoticePopup, {}, {},
                                           Localization::translate("TUTORIAL_SETUP_ISSUE"),
                                           Localization::translate("TUTORIAL_SETUP_ISSUE_TEXT"), true);
}

// The screens come back and the table goes, the match's music stops before home plays its own, and home is the
// player's again, with the news and the cases that waited for the end of the match.
void UnplayedMatch::leaveGameScene() {
    PreloaderManager::Instance().IsInGame = false;
    PreloaderManager::EnableLoadedApplicationSceneObjects();
    PreloaderManager::DisableGameSceneObjects();
    AudioManager::Instance().StopGameBGM();
    HomeSequenceManager::GetInstance().LeftGameUnplayed();
}

} // namespace quorvel
