#include "../ui/UiTest.h"
#include "base/Tracked.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/SettingsManager.h"
#include "game/model/player/UserProfile.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/profile/dialogs/ChangePlayerNameDialogView.h"
#include "game/profile/dialogs/EulaDialogView.h"
#include "game/profile/dialogs/LanguageSelectionSlotView.h"
#include "game/profile/dialogs/PlayerProfileSubDialogView.h"
#include "platform/OpenUrl.h"
#include "platform/analytics/AnalyticsService.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

UserProfile profileOf(int level, std::int64_t spent, int requirement) {
    UserProfile profile;
    profile.m_nLevel = level;
    profile.m_nTotalGoldSpent = spent;
    profile.m_nRequirementForNextLevel = requirement;
    return profile;
}

TEST(ProfileStatistics, ProgressReadsMaxAtTheTopAndForNoRequirement) {
    struct Case {
        int level;
        std::int64_t spent;
        int requirement;
        const char* text;
        float fill;
    };
    const Case cases[] = {{50, 1200, 5000, "1,200/ MAX", 0.24F},
                          {12, 0, 500, "0/500", 0},
                          {12, 1200, 5000, "1,200/5,000", 0.24F},
                          {3, 0, -1, "0/ MAX", 0},
                          {3, 900, -1, "900/ MAX", 0}};
    for (const auto& [level, spent, requirement, text, fill] : cases) {
        const auto statistics = ProfileStatistics::of(profileOf(level, spent, requirement));
        EXPECT_EQ(statistics.progressText(), text) << level << " " << spent;
        if (requirement > 0) {
            EXPECT_FLOAT_EQ(statistics.barFill(), fill) << level << " " << spent;
        }
    }
}

TEST(ProfileStatistics, TheWinRateCountsWinsOfBothKinds) {
    UserProfile profile;
    EXPECT_EQ(ProfileStatistics::of(profile).winRateText(), "- -");
    profile.m_nEightBallGamesWon = 3;
    profile.m_nEightBallGamesLost = 4;
    EXPECT_EQ(ProfileStatistics::of(profile).winRateText(), "42%");

    UserProfile nineBallOnly;
    nineBallOnly.m_nNineBallGamesWon = 3;
    nineBallOnly.m_nNineBallGamesLost = 1;
    EXPECT_EQ(ProfileStatistics::of(nineBallOnly).winRateText(), "75%");
    EXPECT_EQ(ProfileStatistics::of(nineBallOnly).totalGamesWon, 3);
}

TEST(LegalTexts, ShipInEveryLanguageWithTheirVersionsAndLinks) {
    EXPECT_EQ(EulaDialogView::versionOf(EulaDialogView::eulaResource), "2");
    EXPECT_EQ(EulaDialogView::versionOf(EulaDialogView::privacyResource), "1");
    for (const char* language : {"English", "German", "Spanish", "French", "Italian", "Portuguese"}) {
        QuorvelLocalization::SetLanguage(language);
        const std::string terms = EulaDialogView::loadText(EulaDialogView::eulaResource);
        const std::string privacy = EulaDialogView::loadText(EulaDialogView::privacyResource);
        EXPECT_THAT(terms, HasSubstr("TINDRAL")) << language;
        for (const char* link : {"eulaLinkSite", "digitalAssetPolicySite", "emailForQuorvelSupport"})
            EXPECT_THAT(terms, HasSubstr(link)) << language;
        for (const char* link : {"linkPolicySite", "emailForPolicy", "linkSupport"})
            EXPECT_THAT(privacy, HasSubstr(link)) << language;
    }
    QuorvelLocalization::SetLanguage("French");
    EXPECT_THAT(EulaDialogView::loadText(EulaDialogView::privacyResource), HasSubstr("CONFIDENTIALITÉ"));
    QuorvelLocalization::SetLanguage("English");
    EXPECT_EQ(EulaDialogView::loadText("no_such_text"), "");
}

using ProfileDialogs = UiTest;

TEST_F(ProfileDialogs, TheTermsStoreTheirVersionsAndAcceptingClosesOnlyThemselves) {
    dialogs->OpenDialogAsMainModal(DialogId::EulaDialog, note("terms"));
    dialogs->OpenDialogAsMainModal(DialogId::LanguageSelectionDialog);
    dialogs->OpenDialogAsMainModal(DialogId::AvatarSelectionDialog);
    Application::stepFrames(2);
    EXPECT_EQ(SettingsManager::GetPrefString("EULA_VERSION", ""), "2");
    EXPECT_EQ(SettingsManager::GetPrefString("PRIVACYPOLICY_VERSION", ""), "1");
    EXPECT_THAT(SettingsManager::GetPrefString("PRIVACYPOLICY_CONTENT", ""), HasSubstr("PRIVACY POLICY"));

    dialogs->findDialog(DialogId::EulaDialog)->OnClickAccept();
    Application::stepFrames(2);
    EXPECT_FALSE(dialogs->findDialog(DialogId::EulaDialog));
    // The dialog next in the queue is the one that shows, and the one after it waits.
    EXPECT_TRUE(dialogs->IsDisplayed(DialogId::LanguageSelectionDialog));
    EXPECT_FALSE(dialogs->IsDisplayed(DialogId::AvatarSelectionDialog));
    EXPECT_TRUE(SettingsManager::getSettings().getHasSeenEula());
    EXPECT_EQ(trace, "terms");
}

TEST_F(ProfileDialogs, AnAcceptedLanguageIsStoredThenAnnouncedInOrder) {
    struct Listener : tindral::Tracked {
    } const listener;
    std::vector<LocalEvents> heard;
    applicationModel().BroadCastLocalAction.add(&listener,
                                                [&](const LocalSignal& signal) { heard.push_back(signal.EventType); });
    const auto slot = [](Language language) {
        for (const auto& found : findComponents<LanguageSelectionSlotView>())
            if (found->language() == language)
                return found;
        return Ref<LanguageSelectionSlotView>{};
    };
    dialogs->OpenDialog(DialogId::LanguageSelectionDialog);
    Application::stepFrames(2);
    ASSERT_TRUE(slot(Language::French));
    EXPECT_TRUE(slot(Language::English)->Select());

    slot(Language::French)->ClickedSelect();
    Application::stepFrames(2);
    EXPECT_FALSE(slot(Language::English)->Select());
    findComponent<BasePopup>()->OnClickCancel();
    Application::stepFrames(2);
    EXPECT_TRUE(slot(Language::English)->Select());
    EXPECT_EQ(QuorvelLocalization::GetCurrentLanguage(), "English");
    EXPECT_TRUE(heard.empty());

    slot(Language::French)->ClickedSelect();
    Application::stepFrames(2);
    findComponent<BasePopup>()->OnClickAccept();
    Application::stepFrames(2);
    EXPECT_EQ(Preferences::getString("Localization"), "French");
    EXPECT_TRUE(slot(Language::French)->Select());
    EXPECT_THAT(heard, ElementsAre(LocalEvents::UpdateLocalization, LocalEvents::AutoSelectHomeShopButton));
    QuorvelLocalization::SetLanguage("English");
}

TEST_F(ProfileDialogs, EveryVerdictOnANewNameHasATextOfItsOwnInEveryLanguage) {
    using enum UsernameValidationResult;
    struct Listener : tindral::Tracked {
    } const listener;
    std::vector<AnalyticsParameters> missing;
    AnalyticsService::EventLogged.add(&listener, [&](const AnalyticsEvent& event) {
        if (event.name == "missing_translation")
            missing.push_back(event.parameters);
    });
    dialogs->OpenDialog(DialogId::ChangePlayerNameDialog);
    Application::stepFrames(2);
    const auto view = findComponent<ChangePlayerNameDialogView>();
    ASSERT_TRUE(view);
    const auto status = [&] { return textOf(view->object(), "Status"); };

    for (const char* language : {"English", "German", "Spanish", "French", "Italian", "Portuguese"}) {
        QuorvelLocalization::SetLanguage(language);
        std::map<UsernameValidationResult, std::string> texts;
        for (const auto verdict :
             {Valid, TooShortOrTooLong, NameTaken, ContainsBlockedWords, ContainsInvalidCharacters}) {
            view->HandleResults(verdict);
            texts[verdict] = status();
        }
        std::set<std::string> distinct;
        for (const auto& [verdict, text] : texts)
            distinct.insert(text);
        EXPECT_EQ(distinct.size(), texts.size()) << language << ": two verdicts read alike";

        // A name is refused for the character it holds, not for its words.
        view->UpdatePlayer("Ada!");
        view->OnEditDone();
        EXPECT_EQ(status(), texts[ContainsInvalidCharacters]) << language;
    }
    QuorvelLocalization::SetLanguage("English");
    view->OnEditDone();
    EXPECT_EQ(status(), "Nickname contains invalid characters");
    EXPECT_THAT(missing, IsEmpty());
}

TEST(LegalTexts, LinksGoToTheOperatorsMailboxesAndSecurePages) {
    std::vector<std::string> opened;
    tindral::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EulaDialogView view;
    for (const char* link : {"LinkSupport", "emailforpolicy", "EmailForQuorvelSupport", "linkPolicySite",
                             "digitalAssetPolicySite", "eulaLinkSite", "somewhereElse"})
        view.OnClickedHyperLink(link);
    tindral::setUrlOpener({});
    EXPECT_THAT(
        opened,
        ElementsAre(
            "mailto:privacy@tindral.invalid?subject=Query&body=", "mailto:policy@tindral.invalid?subject=Query&body=",
            "mailto:support@tindral.invalid?subject=Query&body=", "https://www.tindral.invalid/privacy-policy/",
            "https://www.tindral.invalid/digital-asset-policy/", "https://www.tindral.invalid/eula/"));
}

} // namespace
} // namespace quorvel
