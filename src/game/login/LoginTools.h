#pragma once

#include <memory>
#include <string>
#include <string_view>

/// The steps that the different ways of logging in have in common.
namespace quorvel {

struct vOPlayerData;

/// The secret by which the server knows this installation; made at the first call, and the player is told when it
/// cannot be kept. Empty when the file that holds it is there and cannot be read: the login ends as refused and the
/// player is told why, for a new account in its place would be someone else.
std::string guestToken();
void storeAccessToken(std::string_view token);

bool isLoggedIn();
/// Puts the player's own profile, which must have arrived, into the application model. Returns the new player data,
/// which has only its owner and level so far.
std::shared_ptr<vOPlayerData> adoptOwnProfile();
/// Tells the views and analytics who is playing.
void announceLogin();
/// Lets the login's progress screen, if it is up, run to its end.
void finishLoginProgress();

} // namespace quorvel
