/*
 * Checks the profile dialogs and the figures and legal texts behind them. Plain tests call the
 * statistics and text functions directly, while the dialog tests open a dialog, step the
 * application so that it can appear, and then press or type as a player would. NameDialog adds a
 * lounge that answers name checks frame by frame, so that the timing between typing, request and
 * verdict can be played through. Language, settings and feature switches are global state, which
 * is why tests that change the language put English back.
 */
#include "../ui/UiTest.h"
#include "base/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/SettingsManager.h"
#include "game/model/player/UserProfile.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/profile/dialogs/ChangePlayerNameDialogView.h"
#include "game/profile/dialogs/EulaDialogView.h"
#include "game/profile/dialogs/LanguageSelectionSlotView.h"
#include "game/profile/dialogs/PlayerProfileSubDialogView.h"
#include "game/support/TestLounge.h"
#include "game/ui/sound/AudioManager.h"
#include "platform/OpenUrl.h"
#include "platform/analytics/AnalyticsService.h"

#include <gmock/gmock.h>

#include <set>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Sets only the three values that progress depends on; the game counts keep their defaults.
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
    // Two things lead to "MAX": level 50, even with a requirement of 5,000, and a requirement of
    // -1 at a low level. The bar still fills by spent over requirement at level 50: 1200 / 5000 =
    // 0.24.
    const Case cases[] = {{50, 1200, 5000, "1,200/ MAX", 0.24F},
                          {12, 0, 500, "0/500", 0},
                          {12, 1200, 5000, "1,200/5,000", 0.24F},
                          {3, 0, -1, "0/ MAX", 0},
                          {3, 900, -1, "900/ MAX", 0}};
    for (const auto& [level, spent, requirement, text, fill] : cases) {
        const auto statistics = ProfileStatistics::of(profileOf(level, spent, requirement));
        EXPECT_EQ(statistics.progressText(), text) << level << " " << spent;
        // The fill is compared only where there is a requirement to divide by, so the fill given
        // in the last two rows is not used.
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
    // Three wins in seven games are 42.86 percent, shown as 42: the share is cut off, not rounded.
    // Without a game there is nothing to divide by, and the text is two dashes.
    EXPECT_EQ(ProfileStatistics::of(profile).winRateText(), "42%");

    UserProfile nineBallOnly;
    nineBallOnly.m_nNineBallGamesWon = 3;
    nineBallOnly.m_nNineBallGamesLost = 1;
    // With the other kind left at its defaults, 3 of 4 games give 75 percent, so one kind of game
    // alone is enough for a rate.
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
        // These are the link names that OnClickedHyperLink looks for. A translation that lost one
        // would leave its text without that link.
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
    // Three main modals are requested in a row, but only the first shows; the others queue up in
    // the order of the calls.
    dialogs->OpenDialogAsMainModal(DialogId::EulaDialog, note("terms"));
    dialogs->OpenDialogAsMainModal(DialogId::LanguageSelectionDialog);
    dialogs->OpenDialogAsMainModal(DialogId::AvatarSelectionDialog);
    Application::stepFrames(2);
    // The versions and the policy text are stored once the dialog is up, before anything has been
    // accepted. Only the flag that the terms were seen is checked after the acceptance.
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
    // Searches the scene anew on each call, so no slot is held across frames, and gives an empty
    // reference when the language has no slot. The assertion below guards the later calls, which
    // use the result without asking.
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

    // The click only marks French and brings up a popup to confirm it. English loses its mark at
    // once, although the language itself has not changed yet.
    slot(Language::French)->ClickedSelect();
    Application::stepFrames(2);
    EXPECT_FALSE(slot(Language::English)->Select());
    // Cancelling has to undo the mark and leave no other trace: the current language stays English
    // and no local event has gone out.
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
    // The order matters here: the localization update must be heard before the shop button is
    // selected. ElementsAre also rules out further events.
    EXPECT_THAT(heard, ElementsAre(LocalEvents::UpdateLocalization, LocalEvents::AutoSelectHomeShopButton));
    QuorvelLocalization::SetLanguage("English");
}

TEST_F(ProfileDialogs, EveryVerdictOnANewNameHasATextOfItsOwnInEveryLanguage) {
    using enum UsernameValidationResult;
    struct Listener : tindral::Tracked {
    } const listener;
    std::vector<AnalyticsParameters> missing;
    // Catches the analytics events that report a missing translation. Since the whole loop over
    // languages runs under it, the empty list at the end covers every text shown on the way.
    AnalyticsService::EventLogged.add(&listener, [&](const AnalyticsEvent& event) {
        if (event.name == "missing_translation")
            missing.push_back(event.parameters);
    });
    dialogs->OpenDialog(DialogId::ChangePlayerNameDialog);
    Application::stepFrames(2);
    const auto view = findComponent<ChangePlayerNameDialogView>();
    ASSERT_TRUE(view);
    // Reads the label afresh on each call, as its text changes with each verdict and language.
    const auto status = [&] { return textOf(view->object(), "Status"); };

    for (const char* language : {"English", "German", "Spanish", "French", "Italian", "Portuguese"}) {
        QuorvelLocalization::SetLanguage(language);
        std::map<UsernameValidationResult, std::string> texts;
        for (const auto verdict :
             {Valid, TooShortOrTooLong, NameTaken, ContainsBlockedWords, ContainsInvalidCharacters}) {
            view->HandleResults(verdict);
            texts[verdict] = status();
        }
        // A set drops repeats, so two verdicts with the same wording would leave four texts for
        // five verdicts. None is not in the list, as it is not one of the verdicts tried here.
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
    // The name is still "Ada!", so finishing the edit again rewrites the status in the language
    // just restored.
    view->OnEditDone();
    EXPECT_EQ(status(), "Nickname contains invalid characters");
    EXPECT_THAT(missing, IsEmpty());
}

// Where the feature is off the page offers no vibration at all; where it is on, the switch shows the stored setting.
TEST_F(ProfileDialogs, TheVibrationRowGoesWithItsFeatureSwitch) {
    for (const bool offered : {true, false}) {
        SCOPED_TRACE(offered ? "offered" : "switched off");
        // The switch is set before the page is instantiated, so that each pass builds its page
        // under the new value.
        features().m_vibrationEnable = offered;
        // Starting from off makes the tap's effect visible: the switch must first read unchecked,
        // and the stored setting must then be on.
        AudioManager::Instance().SetVibration(false);
        const auto page = Template("ProfileSettingsPage").instantiate();
        Application::stepFrames(2);
        const auto vibration = page->findChild("Vibration");
        EXPECT_EQ(vibration->get("visible").flag(), offered);
        if (offered) {
            EXPECT_FALSE(vibration->get("checked").flag());
            tap(vibration);
            EXPECT_TRUE(AudioManager::Instance().Vibration());
        }
        // Proves that the page itself is showing, so that a hidden vibration row is due to the
        // switch and not to an absent page.
        EXPECT_TRUE(page->findChild("MusicVolume")->get("visible").flag());
        page->destroy();
        Application::step();
    }
}

/// The name dialog over a lounge that answers every check of a name as soon as it is sent, as the stand-in does.
class NameDialog : public UiTest {
protected:
    NameDialog() {
        // The result is dropped: the call only makes sure that the manager exists before the
        // lounge delivers the profile.
        UserProfileManager::getUserProfileManager();
        lounge.announceUser();
        lounge.receive(reply::UserProfile({.userProfileID = 7, .displayName = "Guest 7"}));
        dialogs->OpenDialog(DialogId::ChangePlayerNameDialog);
        // Gives the dialog time to open; the field and the button are looked up only once the view
        // is there.
        Application::stepSeconds(0.2);
        view = findComponent<ChangePlayerNameDialogView>();
        field = view->object()->findChild("NameField")->component<InputField>();
        confirm = view->object()->findChild("ConfirmFree")->component<Button>();
    }

    /// Lets game time pass; the lounge answers on each frame unless it is held.
    void wait(double seconds) {
        // The frame runs first and the answer follows, so a check sent during a frame is answered
        // right after it. While held, requests stay in the lounge for the test to take. Zero
        // seconds run no frame at all.
        for (double passed = 0; passed < seconds; passed += Clock::frameSeconds) {
            Application::step();
            if (!held)
                answer();
        }
    }

    // Each check is noted in asked before its reply goes out, which lets tests count requests and
    // see the last name asked about. Names outside taken are reported as available.
    void answer() {
        for (const auto& [name] : lounge.takeSent(request::IsDisplayNameAvailable)) {
            asked.push_back(name);
            lounge.receive(reply::DisplayNameAlreadyTaken(name, taken.contains(name)));
        }
    }

    /// One key at a time, as a player types, from an emptied field.
    void type(std::string_view text, double secondsPerKey) {
        field->setText("");
        wait(secondsPerKey);
        // Goes byte by byte, so the text must be ASCII; a character of several bytes would reach
        // the field in pieces.
        for (const char key : text) {
            field->setText(field->text() + key);
            wait(secondsPerKey);
        }
    }

    std::string status() const { return textOf(view->object(), "Status"); }
    bool tick() const { return view->object()->findChild("Tick")->isActiveSelf(); }

    TestLounge lounge;
    Ref<ChangePlayerNameDialogView> view;
    Ref<InputField> field;
    Ref<Button> confirm;
    std::set<std::string> taken{"Felix"};
    std::vector<std::string> asked;
    bool held = false;
};

// The verdict follows the name while it is typed, quickly or slowly, without the field being left.
TEST_F(NameDialog, EachNameGetsItsVerdictWhateverThePaceOfTheKeys) {
    for (const double secondsPerKey : {0.03, 0.12, 0.5}) {
        SCOPED_TRACE(secondsPerKey);
        type("Kestrel_Ace", secondsPerKey);
        wait(0.8);
        EXPECT_EQ(status(), "Available");
        EXPECT_TRUE(tick());
        EXPECT_TRUE(confirm->isInteractable());
        ASSERT_FALSE(asked.empty());
        // The list keeps growing across the paces, and slow typing may have asked about shorter
        // names too, so only the last entry is compared.
        EXPECT_EQ(asked.back(), "Kestrel_Ace");

        // Nothing is waited for beyond the pace of the keys: the length is judged locally, so even
        // at 0.03 seconds a key the verdict is there at once.
        type("Ke", secondsPerKey);
        EXPECT_EQ(status(), "Nickname must be 3-18 characters long");
        EXPECT_FALSE(confirm->isInteractable());
        type("Felix", secondsPerKey);
        wait(0.8);
        EXPECT_EQ(status(), "Nickname is already taken");
        EXPECT_FALSE(confirm->isInteractable());
    }
}

// An answer about a name that the player has typed on from is not the verdict on the name in the field; and the end of
// editing, which a press on CONFIRM brings, neither asks again nor takes the verdict back.
TEST_F(NameDialog, AnAnswerAboutAnEarlierNameIsNotTakenForTheNewOne) {
    held = true;
    type("Kestrel", 0.12);
    wait(0.8);
    // Exactly one check has gone out, for the full name. Keys 0.12 seconds apart therefore cause
    // none for the shorter beginnings; the check waits until typing pauses for longer than that.
    ASSERT_THAT(lounge.takeSent(request::IsDisplayNameAvailable), ElementsAre(std::tuple{"Kestrel"}));
    field->setText("Kestrel_");
    // Short enough that the check of the new name has not gone out yet, so the late answer below
    // is the only one to arrive. It says that "Kestrel" is free, which must not enable the button
    // for "Kestrel_".
    wait(0.12);
    lounge.receive(reply::DisplayNameAlreadyTaken("Kestrel", false));
    EXPECT_NE(status(), "Available");
    EXPECT_FALSE(tick());
    EXPECT_FALSE(confirm->isInteractable());

    held = false;
    wait(0.8);
    EXPECT_EQ(status(), "Available");
    // wait would add any new check to asked, so an unchanged count shows that ending the edit did
    // not ask again.
    const std::size_t checks = asked.size();
    view->OnEditDone();
    wait(0.5);
    EXPECT_EQ(asked.size(), checks);
    EXPECT_TRUE(confirm->isInteractable());
}

TEST(LegalTexts, LinksGoToTheOperatorsMailboxesAndSecurePages) {
    std::vector<std::string> opened;
    // Records the addresses instead of opening them, and returns true to report success to the
    // caller.
    tindral::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EulaDialogView view;
    // The case of a link name does not matter: "emailforpolicy" works although the text writes it
    // with capitals. The last name is unknown and opens nothing, so seven clicks give six
    // addresses.
    for (const char* link : {"LinkSupport", "emailforpolicy", "EmailForQuorvelSupport", "linkPolicySite",
                             "digitalAssetPolicySite", "eulaLinkSite", "somewhereElse"})
        view.OnClickedHyperLink(link);
    // The opener refers to the local vector, so it has to be removed before the test returns.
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
