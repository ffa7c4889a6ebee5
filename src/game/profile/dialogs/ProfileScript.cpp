/*
 * Fills a panel of labels and a slider from the player's own profile, once, when the component
 * starts. It does not listen for changes of the profile, so it does not follow later ones.
 */
#include "game/profile/dialogs/ProfileScript.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/model/player/UserProfileManager.h"

#include <string>

namespace quorvel {

REGISTER_COMPONENT(ProfileScript);

void ProfileScript::bind(Binder& scene) {
    scene.field("userName", userName);
    scene.field("level", level);
    scene.field("eightBallWins", eightBallWins);
    scene.field("eightBallLoss", eightBallLoss);
    scene.field("eightBallStreak", eightBallStreak);
    scene.field("nineBallWins", nineBallWins);
    scene.field("nineBallLoss", nineBallLoss);
    scene.field("nineBallStreak", nineBallStreak);
    scene.field("progression", progression);
}

void ProfileScript::onStart() {
    const auto profile = UserProfileManager::getUserProfileManager().getUserProfile();
    // With no profile at this moment, the panel keeps what the scene gave it.
    if (!profile)
        return;
    // Each label is optional: one that the scene leaves unset is skipped, so a panel may show only
    // some of the counts.
    const auto write = [](const Ref<Text>& label, int value) {
        if (label)
            label->setPlainText(std::to_string(value));
    };
    if (userName)
        userName->setPlainText(profile->getDisplayName());
    write(level, profile->getLevel());
    if (progression)
        progression->setValueSilently(profile->getProgressionPercentage());
    write(eightBallWins, profile->m_nEightBallGamesWon);
    write(eightBallLoss, profile->m_nEightBallGamesLost);
    write(eightBallStreak, profile->m_nEightBallWinStreak);
    write(nineBallWins, profile->m_nNineBallGamesWon);
    write(nineBallLoss, profile->m_nNineBallGamesLost);
    write(nineBallStreak, profile->m_nNineBallWinStreak);
}

} // namespace quorvel
