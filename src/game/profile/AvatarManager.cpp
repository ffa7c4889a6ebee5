/*
 * Keeps the avatar and frame ids of both players in step with the stored preferences and the
 * application model, and carries out name checks and name changes. A name first passes the local
 * rules and only then goes to the lounge. The reply comes back through MessagePropegator2 events,
 * is matched with the remembered name and ends in the stored callback. There is one slot for a
 * check and one for a change, so only the latest request of each kind is answered.
 */
#include "game/profile/AvatarManager.h"

#include "base/Instances.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/UserProfile.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "platform/Preferences.h"
#include "platform/text/BadWordFilter.h"
#include "platform/text/Unicode.h"

#include <algorithm>

namespace quorvel {
namespace {

using enum UsernameValidationResult;

constexpr std::string_view PLAYER_ID = "avatarId";
constexpr std::string_view OLD_PLAYER_ID = "oldavatarId";
constexpr std::string_view OPPONENT_ID = "opponentId";
constexpr std::string_view PLAYER_DIVISION_ID = "playerDivisionIdFrame";
constexpr std::string_view OPPONENT_DIVISION_ID = "opponentDivisionIdFrame";
constexpr int firstRunId = 1;

constexpr std::size_t shortestNickname = 3;
constexpr std::size_t longestNickname = 18;
constexpr std::uint8_t nameChanged = 1;
constexpr std::uint8_t nameInUse = 2;

// By value, as the callback may start the next request and so replace itself.
template <class... Args>
void answer(Action<Args...> callback, Args... args) {
    // An empty callback is skipped, so callers may leave one out.
    if (callback)
        callback(args...);
}

} // namespace

AvatarManager& AvatarManager::Instance() {
    return instanceOf<AvatarManager>();
}

AvatarManager::AvatarManager() {
    MessagePropegator2::ChangeDisplayNameResult.add(this, &AvatarManager::ChangeDisplayNameResult);
    MessagePropegator2::DisplayNameAlreadyTaken.add(this, &AvatarManager::DisplayNameAlreadyTaken);

    // A stored id goes straight into its field, without a setter and so without writing it back. A
    // missing one goes through the setter, which also stores the default of 1.
    const auto load = [this](std::string_view key, int& id, void (AvatarManager::*set)(int)) {
        if (Preferences::hasKey(key))
            id = Preferences::getInt(key);
        else
            (this->*set)(firstRunId);
    };
    load(PLAYER_ID, m_avatarId, &AvatarManager::SetAvatarID);
    load(PLAYER_DIVISION_ID, m_playerDivisionIdFrame, &AvatarManager::SetAvatarDivisionFrame);
    load(OPPONENT_ID, m_opponentId, &AvatarManager::SetAvatarOpponentID);
    load(OPPONENT_DIVISION_ID, m_opponentDivisionIdFrame, &AvatarManager::SetOpponentAvatarDivisionFrame);
}

void AvatarManager::SetAvatarID(int avatarID) {
    if (avatarID == m_avatarId)
        return;
    // Saves the id being replaced. Going from 4 to 7 stores 4 as the old id and 7 as the current
    // one; on a first run the old id is the field's initial 0.
    Preferences::setInt(OLD_PLAYER_ID, std::exchange(m_avatarId, avatarID));
    Preferences::setInt(PLAYER_ID, avatarID);
    if (const auto& player = applicationModel().PlayerData)
        player->AvatarId = avatarID;
}

void AvatarManager::SetAvatarDivisionFrame(int id) {
    // The exchange returns the former id, so the preference is written only when the value
    // changes.
    if (std::exchange(m_playerDivisionIdFrame, id) != id)
        Preferences::setInt(PLAYER_DIVISION_ID, id);
}

void AvatarManager::SetAvatarOpponentID(int avatarID) {
    m_opponentId = avatarID;
    Preferences::setInt(OPPONENT_ID, avatarID);
    if (const auto& opponent = applicationModel().OpponentData)
        opponent->AvatarId = avatarID;
}

void AvatarManager::SetOpponentAvatarDivisionFrame(int id) {
    m_opponentDivisionIdFrame = id;
    Preferences::setInt(OPPONENT_DIVISION_ID, id);
}

// The first rule that fails decides the answer, so a name that is too long and also holds a
// blocked word is reported for its length. None means that the local rules passed, not that the
// name is free.
UsernameValidationResult AvatarManager::ValidateNickname(std::string_view nickname) {
    // Counts UTF-16 units, not characters or bytes. A character outside the basic plane counts as
    // two, so a pair of them makes 4 and meets the minimum of 3.
    const std::size_t length = unicode::utf16Length(nickname);
    if (length < shortestNickname || length > longestNickname ||
        std::ranges::all_of(unicode::codePoints(nickname), unicode::isWhiteSpace))
        return TooShortOrTooLong;
    if (BadWordFilter::contains(nickname))
        return ContainsBlockedWords;
    if (ContainsInvalidSymbols(nickname))
        return ContainsInvalidCharacters;
    // A name such as "-#-" has an allowed length and allowed symbols but no letter or digit, and
    // gets the same answer as a blocked word.
    return ContainsLetterOrDigit(nickname) ? None : ContainsBlockedWords;
}

// Word characters, white space, hyphen and number sign are allowed. Empty input holds no invalid
// symbol and gives false.
bool AvatarManager::ContainsInvalidSymbols(std::string_view input) {
    return !std::ranges::all_of(unicode::codePoints(input), [](char32_t c) {
        return unicode::isWordCharacter(c) || unicode::isWhiteSpace(c) || c == U'-' || c == U'#';
    });
}

bool AvatarManager::ContainsLetterOrDigit(std::string_view input) {
    return std::ranges::any_of(unicode::codePoints(input), unicode::isLetterOrDigit);
}

void AvatarManager::CheckIfNicknameTaken(const std::string& nickname, Verdict onStatus) {
    // Remembered before validation, so a late reply about an earlier, different name no longer
    // matches.
    m_checkedNickname = nickname;
    ChangeNameTakenOnStatus = std::move(onStatus);
    // The callback is taken out of its slot before it is called, so a server reply that is still
    // on its way cannot answer it again.
    if (const UsernameValidationResult verdict = ValidateNickname(nickname); verdict != None)
        answer(std::exchange(ChangeNameTakenOnStatus, {}), verdict);
    else if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->isDisplayNameAvailable(nickname);
}

// The callback stays in its slot, so a further reply for the same name calls it again.
void AvatarManager::DisplayNameAlreadyTaken(const std::string& name, bool alreadyTaken) {
    // The player may have typed on since this name was asked about.
    if (name == m_checkedNickname)
        answer(ChangeNameTakenOnStatus, alreadyTaken ? NameTaken : Valid);
}

void AvatarManager::SetAvatarName(const std::string& avatarName, Action<> onSuccess, Verdict onFailure) {
    // Validation comes before anything is stored, so a rejected name leaves an earlier change that
    // still awaits its reply untouched.
    if (const UsernameValidationResult verdict = ValidateNickname(avatarName); verdict != None) {
        answer(std::move(onFailure), verdict);
        return;
    }
    m_nickname = avatarName;
    ChangeNameOnSuccess = std::move(onSuccess);
    ChangeNameOnFailure = std::move(onFailure);
    QuorvelLogger::Log("Proceed to change name");
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->changeDisplayName(avatarName);
}

void AvatarManager::ChangeDisplayNameResult(std::uint8_t result, int /*nameChangeCounter*/) {
    QuorvelLogger::Log("ChangeDisplayNameResult:{}", result);
    // No change has been requested through this object yet, so there is no name to adopt and
    // nobody to answer.
    if (m_nickname.empty())
        return;
    // Code 2 is reported as NameTaken; any other code except 1 becomes None, which here means a
    // failure without a known reason.
    if (result != nameChanged) {
        answer(ChangeNameOnFailure, result == nameInUse ? NameTaken : None);
        return;
    }
    // Runs before the callback, so that the callback already reads the new name.
    adoptNickname();
    answer(ChangeNameOnSuccess);
}

// The name is held in three places, and each is updated only if it exists.
void AvatarManager::adoptNickname() const {
    UserProfileManager& profiles = UserProfileManager::getUserProfileManager();
    if (const auto& player = applicationModel().PlayerData)
        player->PlayerName = m_nickname;
    if (const auto profile = profiles.getUserProfile())
        profile->setName(m_nickname);
    if (const auto& row = LeagueDataManager::Instance().GetPlayerData())
        row->PlayerName = m_nickname;

    // The profile's count of name changes decides whether the next one is shown as free.
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->sendRequestUserProfile(profiles.getUserProfileID());
    // Comes after the updates above, so that listeners reading the name get the new one.
    broadcast(LocalEvents::UpdatePlayerData);
}

std::string AvatarManager::GetAvatarName() {
    const auto& player = applicationModel().PlayerData;
    return player ? player->PlayerName : "";
}

// A profile that is not loaded gives 0, the same as a player who has never changed their name.
int AvatarManager::GetNameChangeCount() {
    const auto profile = UserProfileManager::getUserProfileManager().getUserProfile();
    return profile ? profile->getNameChangeCounter() : 0;
}

} // namespace quorvel
