// The popups by which a player who is short of gold buys the rest with gems.
#pragma once

#include "base/Task.h"
#include "game/model/tools/Listeners.h"
#include "game/shop/GoldTopUpCallback_i.h"

namespace quorvel {

/// A player who is short of gems too is led to the shop, and `callback` hears nothing.
void offerGoldTopUp(int missingGold, const Listener<GoldTopUpCallback_i>& callback);
void showGoldTopUpFailed();

/// Opens the shop tab, and then one of its sections.
Task GotoShop(std::string section);

} // namespace quorvel
