#include "driver/Gallery.h"
#include "game/cases/CueRewardMonitor.h"
#include "game/cases/dialogs/LootBoxOpeningDialogView.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/CueCase.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

namespace {

/// Gold 800, gems 4, sixteen common and four uncommon cards, as the developer's test cases hold them.
quorvel::CueCase sampleCase(int cover, int rarity) {
    return {900,          cover,           rarity,         {3, 1, 3, 2},
            {0, 1, 2, 3}, {4, 800, 16, 4}, {202, 0, 1, 0}, {false, false, false, false},
            {2, 0, 1, 0}};
}

Ref<CueRewardMonitor> monitor(drive::Page& page) {
    page.show("DialogLayer");
    return page.show<CueRewardMonitor>("CueRewardMonitorNode");
}

/// Taps through an opening, with a picture at each stage.
void tapThrough(drive::Page& page) {
    page.seconds(0.3);
    page.shot("drop");
    page.seconds(1.5);
    page.shot("closed");
    for (int card = 1; card <= 4; ++card) {
        page.run("tap TapArea");
        page.seconds(1.6);
        page.shot("card" + std::to_string(card));
    }
    page.run("tap TapArea");
    page.seconds(1.2);
    page.shot("summary");
}

void open(drive::Page& page, bool league, int cover, int rarity) {
    features().m_isZorvenleagueOn = league;
    const auto cases = monitor(page);
    cases->openCueCaseOK(sampleCase(cover, rarity), {});
    tapThrough(page);
}

} // namespace

GALLERY_PAGE(CaseOpening) {
    open(page, false, 16, 1);
}

GALLERY_PAGE(CaseOpeningLeague) {
    open(page, true, 3, 3);
}

GALLERY_PAGE(CaseOpeningLegendary) {
    open(page, true, 8, 5);
}

GALLERY_PAGE(CaseOpeningSkipped) {
    features().m_isZorvenleagueOn = true;
    monitor(page)->openCueCaseOK(sampleCase(17, 2), {});
    page.seconds(0.2);
    page.run("tap Skip");
    page.seconds(1.2);
    page.shot("summary");
}

GALLERY_PAGE(CaseOpeningDaily) {
    monitor(page);
    auto card = std::make_shared<vOAnimationData>();
    card->RewardType = TypeIcon::gold;
    card->RewardAmount = 2500;
    card->CountProgress = "x2,500";
    card->Name = "Gold";
    card->FrontCardImage = Sprite::named("cue_card_gold");
    card->DivisionId = -1;
    DialogManager::GetInstance()->OpenLootBoxOpeningDailyReward({card}, CueCategory::Common, [] {});
    page.seconds(2);
    page.shot("closed");
    page.run("tap TapArea");
    page.seconds(1.6);
    page.shot("card");
    page.run("tap TapArea");
    page.seconds(0.6);
    page.shot("collect");
}

} // namespace quorvel

namespace quorvel {

// Reached from the developer's hook only.
GALLERY_PAGE(PlayerLevelUp) {
    const auto cases = monitor(page);
    cases->TestPlayerLevelUp(99, 50, 50);
    page.seconds(0.2);
    page.shot("intro");
    page.seconds(1.5);
    page.shot("rewards");
    page.run("tap PlayerLevelUpDialog/Accept");
    page.run("gone PlayerLevelUpDialog");
}

} // namespace quorvel

namespace quorvel {

// A free case wears its own body and the random cover, whatever cover it names.
GALLERY_PAGE(CaseOpeningFree) {
    features().m_isZorvenleagueOn = true;
    const auto cases = monitor(page);
    DialogManager::GetInstance()->OpenLootBoxOpeningDialogZorvenleague(
        cases->GetAnimationList(CueRewardMonitor::payloadOf(sampleCase(16, 2))), {}, CueCategory::Uncommon, 16, [] {},
        true);
    page.seconds(2);
    page.shot("closed");
    page.run("tap TapArea");
    page.seconds(1.6);
    page.shot("card1");
}

} // namespace quorvel

namespace quorvel {

// The developer's made-up rewards, opened without a case from the server.
GALLERY_PAGE(CaseOpeningTestRewards) {
    features().m_isZorvenleagueOn = false;
    page.show("DialogLayer");
    const auto dialog = page.show<LootBoxOpeningDialogView>("LootTestOpeningDialog");
    dialog->Show();
    dialog->ConstructTestData();
    tapThrough(page);
}

} // namespace quorvel

namespace quorvel {

// The tutorial's reward case, under its gift header until the first tap.
GALLERY_PAGE(CaseOpeningTutorial) {
    features().m_isZorvenleagueOn = true;
    FTUEModule::Instance().HasFinishedFTUE = false;
    const auto cases = monitor(page);
    cases->EnableLootOpening();
    cases->OpenCueCaseForFTUE();
    page.seconds(2);
    page.shot("closed");
    page.run("tap TapArea");
    page.seconds(1.6);
    page.shot("card1");
    FTUEModule::Instance().HasFinishedFTUE = true;
}

} // namespace quorvel
