/*
 * Produces made-up club messages on a repeating task and hands each to the listeners of
 * OnChatGenerated. The type is drawn first and decides whether a member speaks or the system
 * issues a notice. A member's role is remembered by user id, so it stays the same from message to
 * message.
 */
#include "game/home/club/ClubsChatSimulator.h"

#include "base/Clock.h"
#include "engine/localization/Localization.h"

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

constexpr std::array otherUsers{"User7", "User9", "User21", "User34", "User56", "User88", "User104"};
constexpr std::array generalMessages{"CLUB_CHAT_FRIENDLY",   "CLUB_CHAT_CHALLENGE", "CLUB_CHAT_NICE_SHOT",
                                     "CLUB_CHAT_TOURNAMENT", "CLUB_CHAT_CONGRATS",  "CLUB_CHAT_RESPECT"};
constexpr std::array notificationMessages{"CLUB_NOTICE_PROMOTED", "CLUB_NOTICE_JOINED"};
constexpr std::array warningMessages{"CLUB_WARNING_LEFT", "CLUB_WARNING_KICKED", "CLUB_WARNING_DEMOTED"};
/// Half of all messages come from members.
constexpr std::array randomTypes{ClubChatType::Others, ClubChatType::Others, ClubChatType::Notification,
                                 ClubChatType::Warning};

// The upper bound of range is exclusive, so passing the size reaches the last index: seven names
// give 0 to 6.
template <class T, std::size_t count>
T pick(Random& random, const std::array<T, count>& choices) {
    return choices.at(static_cast<std::size_t>(random.range(0, static_cast<int>(count))));
}

} // namespace

// The role's number is the index, so the terms must keep the order of the enumerators; a role
// without a term makes at() throw.
std::string nameOf(ClubChatRole role) {
    constexpr std::array terms{"CLUB_ROLE_OWNER", "CLUB_ROLE_ADMIN", "CLUB_ROLE_MEMBER"};
    return Localization::translate(terms.at(static_cast<std::size_t>(role)));
}

ClubsChatSimulator::ClubsChatSimulator() : rng(static_cast<std::uint64_t>(Clock::utcMillis())) {}

void ClubsChatSimulator::StartSimulator() {
    // A start while the loop runs changes nothing, so a new interval needs a stop first. The
    // default of 5 gives 5000 ms.
    const double intervalMs = 1000.0 * intervalSeconds;
    if (!m_loop.isRunning())
        m_loop = repeatEvery(this, intervalMs, intervalMs, [this] { SimulateOnce(); });
}

void ClubsChatSimulator::SetIntervalSeconds(float seconds) {
    // Zero and negative values become 0.25, which is 250 ms. With the arguments in this order a
    // NaN does too, since the comparison is false.
    constexpr float shortestInterval = 0.25F;
    intervalSeconds = std::max(shortestInterval, seconds);
}

vOClubChatData ClubsChatSimulator::GenerateOne() {
    constexpr int firstUserId = 2;
    constexpr int lastUserId = 10;

    vOClubChatData chat;
    chat.Timestamp = Clock::utcMillis();
    chat.ClubChatType = pick(rng, randomTypes);
    if (chat.ClubChatType == ClubChatType::Others) {
        chat.UserId = rng.range(firstUserId, lastUserId + 1);
        chat.UserName = pick(rng, otherUsers);
        chat.Message = Localization::translate(pick(rng, generalMessages));
        chat.Role = nameOf(GetRoleForUser(chat.UserId));
    } else {
        const bool isWarning = chat.ClubChatType == ClubChatType::Warning;
        chat.UserName = "System";
        chat.Message =
            Localization::translate(isWarning ? pick(rng, warningMessages) : pick(rng, notificationMessages));
    }
    return chat;
}

// Draws only when the id is new. Of 0 to 99, 0 to 4 give Owner, 5 to 19 Admin and the rest Member,
// so a draw of 12 makes an Admin.
ClubChatRole ClubsChatSimulator::GetRoleForUser(std::int64_t userId) {
    constexpr int ownerPercent = 5;
    constexpr int adminPercent = 15;

    const auto [entry, isNew] = roles.try_emplace(userId, ClubChatRole::Member);
    if (isNew) {
        const int draw = rng.range(0, 100);
        if (draw < ownerPercent + adminPercent)
            entry->second = draw < ownerPercent ? ClubChatRole::Owner : ClubChatRole::Admin;
    }
    return entry->second;
}

} // namespace quorvel
