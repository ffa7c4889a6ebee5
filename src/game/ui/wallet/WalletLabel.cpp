/*
 * Listens to the wallet and shows one currency's balance, on enabling and at each change. Callers
 * of show check m_cValue first, so overrides can use it directly.
 */
#include "game/ui/wallet/WalletLabel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace quorvel {

REGISTER_COMPONENT(WalletLabel);

void WalletLabel::bind(Binder& scene) {
    scene.field("currencyType", currencyType);
    scene.optional("m_cValue", m_cValue);
}

void WalletLabel::onWake() {
    Wallet::getWallet().addListener(this);
    // A text bound by the scene takes precedence over the search.
    if (!m_cValue)
        m_cValue = object()->componentInChildren<Text>();
}

void WalletLabel::onEnable() {
    if (m_cValue)
        show(Wallet::getWallet().getBalance(currencyType));
}

void WalletLabel::walletChanged(std::int16_t currency, std::int64_t newAmount, bool /*increase*/) {
    if (m_cValue && static_cast<CurrencyType>(currency) == currencyType)
        show(newAmount);
}

void WalletLabel::show(std::int64_t amount) {
    m_cValue->setText(std::to_string(amount));
}

} // namespace quorvel
