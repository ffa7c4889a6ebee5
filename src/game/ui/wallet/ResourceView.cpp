/*
 * Shows a balance with comma separators, and on a ResourcesUpdate signal moves the acquired amount
 * of its own currency from the application model into the wallet. The wallet in turn reports
 * changes through the base class's walletChanged, which leads back to show.
 */
#include "game/ui/wallet/ResourceView.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/text/AdjustTextBounds.h"

namespace quorvel {

REGISTER_COMPONENT(ResourceView);

void ResourceView::onStart() {
    applicationModel().BroadCastLocalAction.add(this, &ResourceView::OnReceiveLocalSignal);
}

void ResourceView::show(std::int64_t amount) {
    // A positive amount makes the counter visible; zero only changes the text and does not hide
    // it.
    if (amount > 0)
        setActive(true);
    m_cValue->setText(QuorvelTools::AddCommaSeparator(static_cast<double>(amount)));
    if (const auto bounds = m_cValue->component<AdjustTextBounds>())
        bounds->UpdateXTextBounds();
}

void ResourceView::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType != LocalEvents::ResourcesUpdate)
        return;
    ApplicationModel& model = applicationModel();
    Log::info(fmt::format("Acquired Gold: {}", model.AcquiredGold));
    Log::info(fmt::format("Acquired Gem: {}", model.AcquiredGem));

    // Another currency's amount stays in the model for a view of that currency, and counts as 0 in
    // the log line below.
    const auto credit = [this](CurrencyType currency, std::int64_t& acquired) -> std::int64_t {
        if (currency != currencyType)
            return 0;
        // Taken before the wallet tells anyone, so that no listener can have it credited twice.
        const std::int64_t amount = std::exchange(acquired, 0);
        Wallet::getWallet().changeBalance(currency, amount);
        return amount;
    };
    const std::int64_t gold = credit(CurrencyType::Chips, model.AcquiredGold);
    const std::int64_t gems = credit(CurrencyType::Gems, model.AcquiredGem);
    Log::info(fmt::format("Acquired Currencies: ResourceView Gold: {0} Gem:{1}", gold, gems));
}

} // namespace quorvel
