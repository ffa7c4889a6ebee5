#pragma once

#include "engine/scene/Component.h"
#include "game/model/player/Wallet.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

/// Shows one balance in plain digits, in the first text on or below its object.
class WalletLabel : public Component, public WalletListener_i {
public:
    void walletChanged(std::int16_t currency, std::int64_t newAmount, bool increase) override;

    CurrencyType currencyType = CurrencyType::Chips;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onEnable() override;
    virtual void show(std::int64_t amount);

    Ref<Text> m_cValue;
};

} // namespace quorvel
