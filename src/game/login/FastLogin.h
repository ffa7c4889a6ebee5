#pragma once

#include "base/Tracked.h"

namespace quorvel {

struct UserProfileRecord;

/// The demo's login: as the device's guest, with no login screen and no maintenance check.
class FastLogin : public Tracked {
public:
    void Initialize();

private:
    void userProfile(const UserProfileRecord& profile);
    void SubmitLoginData();
};

} // namespace quorvel
