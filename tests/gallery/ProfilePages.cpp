/*
 * Opens the player's profile in a started game and walks through its tabs, dialogs and viewers by
 * tapping named items. openProfile is the common way in, and the pages differ in the preset they
 * ask for and in the taps that follow. Waits for a name come before the pauses, so a pause starts
 * once the dialog is there.
 */
#include "driver/Gallery.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

namespace {

void openProfile(auto& page, const char* preset) {
    // The preset and the division are set before the game starts, so it loads the player with
    // them.
    page.run(std::string("server preset ") + preset + "\nserver set division 3");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader\ntap PlayerBadge\nwait ProfilesDialog");
    page.seconds(0.8);
}

} // namespace

GALLERY_PAGE(Profile) {
    openProfile(page, "veteran");
    page.shot("statistics");
    page.run("tap SettingsTab");
    page.seconds(0.5);
    page.shot("settings");
}

GALLERY_PAGE(ProfileChangeName) {
    openProfile(page, "regular");
    page.run("tap EditName\nwait ChangePlayerNameDialog");
    page.seconds(0.8);
    page.shot("free");
    // End puts the cursor behind the name and ten Backspaces clear up to ten characters, which
    // leaves just "ab" to be refused.
    page.run("tap NameField\nkey End\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
             "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\ntype ab\nkey Return\n"
             "wait Cross");
    page.shot("too-short");
}

GALLERY_PAGE(ProfileAvatars) {
    openProfile(page, "regular");
    page.run("tap EditAvatar\nwait AvatarSelectionDialog");
    page.seconds(0.8);
    page.shot("grid");
}

GALLERY_PAGE(ProfileLanguages) {
    openProfile(page, "regular");
    page.run("tap SettingsTab\ntap ChangeLanguage\nwait LanguageSelectionDialog");
    page.seconds(0.8);
    page.shot("list");
    page.run("tap Italian\nwait LanguageSettingsConfirmationPopup");
    page.seconds(0.8);
    page.shot("confirm");
}

GALLERY_PAGE(ProfileTerms) {
    openProfile(page, "regular");
    page.run("tap SettingsTab\ntap Terms\nwait PolicyViewer");
    page.seconds(0.8);
    page.shot("terms");
    // The first viewer must be gone before the tap on Privacy, which lies on the profile behind
    // it.
    page.run("tap CloseViewer\ngone EulaDialog\ntap Privacy\nwait PolicyViewer");
    page.seconds(0.8);
    page.shot("privacy");
}

// The terms as they ask to be accepted, with both links in the introduction.
GALLERY_PAGE(Eula) {
    page.show<DialogManager>("DialogLayer")->OpenDialog(DialogId::EulaDialog);
}

} // namespace quorvel
