#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

enum class ClubChatType { None, Own, Others, Notification, Warning };

/// One line of the club chat.
struct vOClubChatData {
    std::int64_t Timestamp = 0;
    std::string Message;
    std::int64_t UserId = 0;
    std::string UserName;
    std::string Role;
    quorvel::ClubChatType ClubChatType = quorvel::ClubChatType::None;
};

} // namespace quorvel
