#pragma once

#include "game/model/player/Wallet.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

/// A price with the gem after it, in red when the player cannot pay it.
inline std::string gemPriceText(int gems) {
    const std::string figure = QuorvelTools::AddCommaSeparator(gems);
    const bool affordable = Wallet::getWallet().hasCurrency(CurrencyType::Gems, gems);
    return (affordable ? figure : "<color=#ff0000>" + figure + "</color>") + " <sprite name=smallDiamondLight>";
}

} // namespace quorvel
