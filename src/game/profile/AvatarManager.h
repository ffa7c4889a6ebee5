// The player's public identity: the avatars and frames of both players, and the rules and requests of a name change.
#pragma once

#include "base/Action.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

enum class UsernameValidationResult {
    None = 0,  ///< Passed the local checks, or a change failed for no known reason.
    Valid = 1, ///< The server says that the name is free.
    TooShortOrTooLong = 2,
    NameTaken = 3,
    ContainsBlockedWords = 4,
    ContainsInvalidCharacters = 5,
};

class AvatarManager : public Tracked {
public:
    using Verdict = Action<UsernameValidationResult>;

    static AvatarManager& Instance();
    AvatarManager();

    /// The four ids are kept across runs.
    int GetAvatarId() const { return m_avatarId; }
    int GetPlayerDivisionFrameId() const { return m_playerDivisionIdFrame; }
    int GetAvatarOpponentId() const { return m_opponentId; }
    int GetOpponentDivisionFrameId() const { return m_opponentDivisionIdFrame; }
    void SetAvatarID(int avatarID);
    void SetAvatarDivisionFrame(int id);
    void SetAvatarOpponentID(int avatarID);
    void SetOpponentAvatarDivisionFrame(int id);

    static UsernameValidationResult ValidateNickname(std::string_view nickname);
    static bool ContainsInvalidSymbols(std::string_view input);
    static bool ContainsLetterOrDigit(std::string_view input);

    /// Both requests answer at once, and send nothing, when the name fails the local checks. A later request replaces
    /// the callbacks of an earlier one; they outlive dialogs, so pass them `guarded`.
    void CheckIfNicknameTaken(const std::string& nickname, Verdict onStatus);
    void SetAvatarName(const std::string& avatarName, Action<> onSuccess, Verdict onFailure);

    static std::string GetAvatarName();
    /// The next change is free while this is 0.
    static int GetNameChangeCount();
    /// In gems.
    static int GetNameChangeCost() { return m_nicknameChangeCost; }

private:
    static constexpr int m_nicknameChangeCost = 400;

    void ChangeDisplayNameResult(std::uint8_t result, int nameChangeCounter);
    void DisplayNameAlreadyTaken(const std::string& name, bool alreadyTaken);
    void adoptNickname() const;

    int m_avatarId = 0;
    int m_opponentId = 0;
    int m_playerDivisionIdFrame = 0;
    int m_opponentDivisionIdFrame = 0;

    std::string m_nickname;
    Action<> ChangeNameOnSuccess;
    Verdict ChangeNameOnFailure;
    std::string m_checkedNickname;
    Verdict ChangeNameTakenOnStatus;
};

} // namespace quorvel
