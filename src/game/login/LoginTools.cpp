/*
 * Provides the steps that the login screens and LoginSystem share. Before connecting, guestToken()
 * finds or makes the guest credential, and storeSecret() keeps it out of the preferences. Once the
 * profile is there, adoptOwnProfile() rebuilds the application model's user and player data,
 * announceLogin() tells the listeners, and finishLoginProgress() ends the progress display.
 */
#include "game/login/LoginTools.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/login/StartupWatch.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vOUserData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/SHA1Generator.h"
#include "game/network/lounge/LoungeEvents.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/loader/PleaseWaitDialogAsLoaderView.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/Preferences.h"
#include "platform/Secrets.h"

namespace quorvel {

namespace {

constexpr std::string_view guestTokenKey = "guestToken";
constexpr std::string_view accessTokenKey = "accessToken";

/// Earlier versions kept tokens among the preferences; that copy goes once the secret is safely stored.
void storeSecret(std::string_view key, std::string_view value) {
    // A secret that already matches is not written again. If writing fails, the copy in the
    // preferences remains, so an older token is still found at the next start.
    if (Secrets::get(key) == value || Secrets::set(key, value))
        Preferences::deleteKey(key);
}

std::string makeGuestToken() {
    QuorvelLogger::Log("Generating guestToken");
    // The token is the whole account, so its random part must be too long to guess.
    Random& random = Random::shared();
    // Drawn in a statement of its own because C++ leaves the evaluation order of function
    // arguments open; two draws in one call could land in either place.
    const std::uint64_t high = random.next();
    return SHA1Generator::calculateSHA1(
        fmt::format("{}:{}.{}:{}", Clock::utcMillis(), high, random.next(), Clock::time()));
}

} // namespace

std::string guestToken() {
    // This has to come before the lookup, where a missing token means that a new one is made.
    if (const auto problem = Secrets::unreadable()) {
        // Another account in its place would be a stranger to the player, so there is none: the login ends as
        // refused, and the player may try again once the file can be read.
        LoungeEvents::LoungeLoginFailed(0);
        PopupManager::GetInstance()->OpenPopup(
            PopupId::ErrorPopup, {}, {}, MessagesConfig::MSG_ACCOUNT_UNREADABLE_TITLE(),
            fmt::format(fmt::runtime(MessagesConfig::MSG_ACCOUNT_UNREADABLE_BODY()), *problem));
        return {};
    }
    // The stored secret wins over a copy in the preferences, and a new token is made when neither
    // exists.
    std::string token = Secrets::get(guestTokenKey).value_or("");
    if (token.empty())
        token = Preferences::getString(guestTokenKey);
    // Noted before the token is filled in, as emptiness no longer tells the cases apart
    // afterwards.
    const bool made = token.empty();
    if (made)
        token = makeGuestToken();
    // Runs for found tokens too: one from the preferences is moved to the secrets, and one already
    // there just loses its old copy.
    storeSecret(guestTokenKey, token);
    // The token is returned even when it could not be saved, so this login can go on. A later
    // start would not find it, which is why the player is told.
    if (made && !Secrets::saveFailure().empty()) {
        PopupManager::GetInstance()->OpenPopup(
            PopupId::ErrorPopup, {}, {}, MessagesConfig::MSG_ACCOUNT_NOT_KEPT_TITLE(),
            fmt::format(fmt::runtime(MessagesConfig::MSG_ACCOUNT_NOT_KEPT_BODY()), Secrets::saveFailure()));
    }
    return token;
}

void storeAccessToken(std::string_view token) {
    storeSecret(accessTokenKey, token);
}

bool isLoggedIn() {
    // There is no user data until a profile is adopted, and that counts as not logged in.
    const auto& user = applicationModel().UserData;
    return user && user->IsLoggedIn;
}

std::shared_ptr<vOPlayerData> adoptOwnProfile() {
    const UserProfilePtr profile = UserProfileManager::getUserProfileManager().getUserProfile();
    // Checked before the model is touched, so a throw leaves the model as it was.
    if (!profile)
        throw std::logic_error("the player's profile has not arrived");

    ApplicationModel& model = applicationModel();
    model.UserProfile = profile;
    // New objects replace the old ones instead of changing them, so PrepareUser() can still read
    // the former player data through its pointer. The id is kept as text, 42 as "42", and Owner
    // below takes the same text.
    model.UserData = std::make_shared<vOUserData>(
        vOUserData{std::to_string(profile->getUserProfileID()), profile->getDisplayName(), "", true});
    model.PlayerData = std::make_shared<vOPlayerData>();
    model.PlayerData->Owner = model.UserData->UserId;
    model.PlayerData->Level = profile->getLevel();
    return model.PlayerData;
}

void announceLogin() {
    // The model must be complete by now, since listeners may read it during the broadcast.
    broadcast(LocalEvents::UpdatePlayerData);
    AnalyticsManager::Instance().SetLogin();
}

void finishLoginProgress() {
    StartupWatch::Instance().finish();
    const auto dialog = DialogManager::GetInstance()->findDialog(DialogId::PleaseWaitDialogAsLoader);
    // The dialog may not be open, or not be of this type; then there is nothing to finalize.
    if (const auto loader = dialog.as<PleaseWaitDialogAsLoaderView>())
        loader->Finalize();
}

} // namespace quorvel
