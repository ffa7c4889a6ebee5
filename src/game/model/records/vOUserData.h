#pragma once

#include <string>

namespace quorvel {

/// The signed-in user.
struct vOUserData {
    std::string UserId;
    std::string UserName;
    std::string Email;
    bool IsLoggedIn = false;
};

} // namespace quorvel
