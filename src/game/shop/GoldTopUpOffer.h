// The popups by which a player who is short of gold buys the rest with gems.
#pragma once

#include "base/Action.h"
#include "base/Task.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/tools/Listeners.h"
#include "game/shop/GoldTopUpCallback_i.h"

namespace quorvel {

/// A player who is short of gems too is led to the shop, and `callback` hears nothing. A player who has the gems sees
/// `affordableTitle`; `leavingForShop` runs when the player goes to the shop for gems.
void offerGoldTopUp(int missingGold, const Listener<GoldTopUpCallback_i>& callback,
                    const MessagesConfig::Message& affordableTitle = MessagesConfig::MSG_MORECOINS_1,
                    const Action<>& leavingForShop = {});
void showGoldTopUpFailed();

/// Opens the shop tab, and then one of its sections.
Task GotoShop(std::string section);

} // namespace quorvel
