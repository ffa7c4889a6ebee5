#pragma once

#include "game/model/signals/Signals.h"
#include "game/ui/wallet/WalletLabel.h"

namespace quorvel {

/// A counter of the top line (`ResourceCounter.qml`); it also moves what a cue case gave into the wallet.
class ResourceView : public WalletLabel {
public:
    void OnReceiveLocalSignal(const LocalSignal& signal);

protected:
    void onStart() override;
    void show(std::int64_t amount) override;
};

} // namespace quorvel
