/*
 * Draws the player's badge from the profile, the player data and the league data, and opens the
 * profile dialog on a tap. Signals and profile replies lead to OnPlayerUpdated, which redraws the
 * avatar, frame, name, level and progress. The division frame is also drawn by UpdateProfileFrame,
 * which Show skips while m_gameOverFlag is set. Beside this, a task started in onEnable and
 * cancelled in onDisable prepares the profile dialog during quiet frames.
 */
#include "game/home/topbar/MainPlayerProfileView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/home/carousel/SpareCards.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/home/tabs/WinRecord.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/DebugConfig.h"
#include "game/model/records/vOLeaderboardData.h"
#include "game/model/records/vOPlayerData.h"
#include "game/profile/AvatarManager.h"
#include "game/profile/dialogs/ProfilesDialogView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/avatars/DynamicAvatarView.h"
#include "game/ui/dialogs/DialogManager.h"

#include <fmt/format.h>

namespace quorvel {

REGISTER_COMPONENT(MainPlayerProfileView);

void MainPlayerProfileView::bind(Binder& scene) {
    scene.field("m_avatarView", m_avatarView);
    scene.field("progression", progression);
    scene.field("userNameInfo", userNameInfo);
    scene.field("levelInfo", levelInfo);
    scene.field("progressionInfo", progressionInfo);
    scene.handler("OnClickPlayerProfile", &MainPlayerProfileView::OnClickPlayerProfile);
}

void MainPlayerProfileView::onWake() {
    applicationModel().BroadCastLocalAction.add(this, &MainPlayerProfileView::OnReceiveLocalSignal);
    applicationModel().BroadCastAnimationSignalAction.add(this, &MainPlayerProfileView::OnReceiveAnimationSignal);
    m_profile = applicationModel().UserProfile;
}

void MainPlayerProfileView::onEnable() {
    if (!m_profileAhead.isRunning())
        m_profileAhead = makeProfileAhead();
    // Without a profile here the one taken in onWake stays in place.
    if (auto own = UserProfileManager::getUserProfileManager().getUserProfile()) {
        m_profile = std::move(own);
        OnPlayerUpdated(m_profile);
    }
}

namespace {
/// The frames that home is shown, at the most, before the profile is made ahead.
constexpr int profileAheadWait = 90;
/// Home's first frames, and the frames in a row that must have made or freed few scene objects, with no room cards
/// being made ahead, before the profile is made: home's own cards and rows are made first. Counted, never timed, so
/// that each run makes it in the same frame.
constexpr int firstFramesAtHome = 2;
constexpr int quietFramesBefore = 2;
constexpr std::size_t quietObjects = 40;
} // namespace

// What was made ahead is kept when home hides: made again on each return home, it would be garbage for the script
// engine each time.
void MainPlayerProfileView::onDisable() {
    m_profileAhead.cancel();
}

// Loops for as long as the badge is enabled: wait until the dialog is closed, wait for quiet
// frames, ask for the dialog to be made, then wait until it has been opened.
Task MainPlayerProfileView::makeProfileAhead() {
    const auto open = [] {
        const auto dialogs = DialogManager::GetInstance();
        return dialogs && dialogs->findDialog(DialogId::ProfilesDialog);
    };
    for (;;) {
        co_await until([&] { return !open(); });
        const World& world = World::get();
        // Two quiet frames at the start end the wait after frame 2. A busy frame sets the count
        // back to 0, and after 90 frames the wait ends however busy home is.
        for (int frame = 0, quiet = 0;
             frame < profileAheadWait && (frame < firstFramesAtHome || quiet < quietFramesBefore); ++frame) {
            const std::size_t before = world.objectCount();
            co_await nextFrame();
            // The badge may have been destroyed while the frame passed.
            if (!isAlive())
                co_return;
            const std::size_t now = world.objectCount();
            // The counts are unsigned, so the smaller is taken from the larger to keep the
            // difference from wrapping. Going from 500 to 470 objects is a change of 30 and quiet;
            // from 500 to 560 is not.
            const bool fewObjects = (now > before ? now - before : before - now) <= quietObjects;
            quiet = fewObjects && !SpareCards::anyMaking() ? quiet + 1 : 0;
        }
        // The player may have opened the dialog during the wait; it is then made after the next
        // close instead.
        if (open())
            continue;
        if (const auto dialogs = DialogManager::GetInstance())
            dialogs->MakeAhead(DialogId::ProfilesDialog, 0);
        // Holds the loop here so that the dialog is asked for once per opening and not every
        // frame.
        co_await until([&] { return open(); });
    }
}

void MainPlayerProfileView::Show() {
    setActive(true);
    OnPlayerUpdated(m_profile);
    if (!m_gameOverFlag)
        UpdateProfileFrame();
    m_avatarView->SetAvatarImageById(AvatarManager::Instance().GetAvatarId());
    m_avatarView->SetAvatarFrameImage(LeagueDataManager::Instance().GetDivisionId());
    CheckLevel();
}

void MainPlayerProfileView::CheckLevel() {
    UserProfileManager& profiles = UserProfileManager::getUserProfileManager();
    // The reply comes back through userProfile, which stores the new profile and redraws the
    // badge.
    profiles.getUpdatedUserProfile(profiles.getUserProfileID(), this);
}

void MainPlayerProfileView::userProfile(const UserProfilePtr& profile) {
    m_profile = profile;
    OnPlayerUpdated(profile);
}

void MainPlayerProfileView::OnPlayerUpdated(const UserProfilePtr& profile) {
    if (!profile)
        return;
    m_avatarView->SetAvatarImageById(AvatarManager::Instance().GetAvatarId());
    if (const auto& player = applicationModel().PlayerData)
        m_avatarView->SetAvatarFrameImage(player->DivisionIdOld);

    userNameInfo->setPlainText(DebugConfig::Instance().DEMO_ENABLED ? DebugConfig::PLAYER_NAME_DEMO
                                                                    : std::string_view(profile->m_cDisplayName));
    levelInfo->setText(std::to_string(m_playerData ? m_playerData->Level : profile->m_nLevel));
    // Progress comes from the manager's own profile, not from the argument; without one the bar
    // and its text keep their last values.
    if (const auto own = UserProfileManager::getUserProfileManager().getUserProfile())
        showProgress(*own);
}

void MainPlayerProfileView::showProgress(const UserProfile& profile) {
    const int progress = profile.getProgression();
    const int requirement = profile.m_nRequirementForNextLevel;
    // A requirement of 0 would divide by zero, so the bar is left empty. The casts keep the
    // fraction: 30 of 120 fills 0.25, where integer division would give 0.
    progression->setFillAmount(requirement == 0 ? 0 : static_cast<float>(progress) / static_cast<float>(requirement));
    progressionInfo->setText(fmt::format("{} / {}", progress, requirement));
}

void MainPlayerProfileView::UpdateProfileFrame() {
    const auto& ownRow = LeagueDataManager::Instance().GetPlayerData();
    // Without a league row for the player the frame of division 0 is drawn.
    m_avatarView->SetAvatarFrameImage(ownRow ? static_cast<int>(ownRow->DivisionId) : 0);
}

void MainPlayerProfileView::OnReceiveLocalSignal(const LocalSignal& signal) {
    ApplicationModel& model = applicationModel();
    const bool tutorialFinished = FTUEModule::Instance().HasFinishedFTUE;
    if (signal.EventType == LocalEvents::UpdatePlayerData && model.UserProfile) {
        m_profile = model.UserProfile;
        // Has to be set before OnPlayerUpdated, which prefers its level to the profile's.
        m_playerData = model.PlayerData;
        CheckLevel();
        OnPlayerUpdated(m_profile);
    } else if (signal.EventType == LocalEvents::ZorvenleagueDataLoaded) {
        UpdateProfileFrame();
    } else if (signal.EventType == LocalEvents::GameOverDataFlag && tutorialFinished) {
        // Set for any result at first; the signal for the return home then settles it by the
        // match's outcome, and a loss clears it.
        m_gameOverFlag = true;
    } else if (signal.EventType == LocalEvents::FromGameOverToHomeScreen && tutorialFinished) {
        m_gameOverFlag = reportsWin(signal);
    } else if (signal.EventType == LocalEvents::UnloadApplicationScene) {
        model.BroadCastLocalAction.removeAll(this);
        model.BroadCastAnimationSignalAction.removeAll(this);
    }
}

void MainPlayerProfileView::OnReceiveAnimationSignal(const AnimationSignal& signal) {
    // The leaderboard has finished its animation, so the current division's frame can be drawn.
    if (signal.EventType == LocalEvents::AnimationEventLeaderboardStartAnimationRendererDone &&
        FTUEModule::Instance().HasFinishedFTUE)
        UpdateProfileFrame();
}

void MainPlayerProfileView::OnClickPlayerProfile() {
    // Taps are ignored in this tutorial state and while the home sequence is running.
    if (FTUEModule::Instance().GetCurrentState() == FTUEStates::STATE_5 ||
        HomeSequenceManager::GetInstance().IsFlowOngoing())
        return;
    const auto dialogs = DialogManager::GetInstance();
    dialogs->OpenDialog(DialogId::ProfilesDialog, {}, {});
    // The dialog is looked up again after opening, and its sub-profile is selected only if it is
    // found and has the expected type.
    if (const auto profile = dialogs->findDialog(DialogId::ProfilesDialog).as<ProfilesDialogView>())
        profile->SelectSubProfile();
    AnalyticsManager::Instance().FirebaseClickProfilePage();
}

} // namespace quorvel
