/*
 * Adds the tutorial's part to the base case opening: while the tutorial is unfinished, the start
 * shows the gift header and the end of the cards reports the tutorial's reward. A skip makes that
 * same report before the first-win check.
 */
#include "game/cases/dialogs/LootBoxOpeningDialogViewZorvenleague.h"

#include "engine/scene/Binder.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {

REGISTER_COMPONENT(LootBoxOpeningDialogViewZorvenleague);

void LootBoxOpeningDialogViewZorvenleague::startCase() {
    LootBoxOpeningDialogView::startCase();
    if (m_ftueGiftHeader && !FTUEModule::Instance().HasFinishedFTUE)
        m_ftueGiftHeader->setActive(true);
}

void LootBoxOpeningDialogViewZorvenleague::afterCardsEnd() {
    if (!FTUEModule::Instance().HasFinishedFTUE)
        AnalyticsManager::Instance().SendCompleteFTUEReward_11();
}

void LootBoxOpeningDialogViewZorvenleague::afterSkip() {
    afterCardsEnd();
    checkFirstWin();
}

} // namespace quorvel
