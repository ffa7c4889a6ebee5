/*
 * Once a second, for as long as its routine runs, the time left until maintenance is computed
 * again and shown or hidden.
 */
#include "game/home/screen/MaintenanceCountdown.h"

#include "engine/localization/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shell/GameLifecycleManager.h"

namespace quorvel {

REGISTER_COMPONENT(MaintenanceCountdown);

void MaintenanceCountdown::bind(Binder& scene) {
    scene.field("m_timerHolder", m_timerHolder);
    scene.field("m_timerText", m_timerText);
}

Routine MaintenanceCountdown::tick() {
    while (true) {
        CalculateMillisToMaintenance();
        co_await delaySeconds(1);
    }
}

void MaintenanceCountdown::CalculateMillisToMaintenance() {
    constexpr std::chrono::minutes warningTime{15};
    const TimeSpan remaining =
        QuorvelTools::GetRemainingTime(GameLifecycleManager::Instance().GetMillisToMaintenance());
    // An empty text stands for "nothing to show" and both hides the holder and clears the label.
    // Exactly 15 minutes is still hidden, while 14 minutes 59 seconds is formatted and shown.
    const std::string time = remaining < warningTime ? QuorvelTools::GetRemainingTimeFormat(remaining) : "";
    m_timerHolder->setActive(!time.empty());
    m_timerText->setText(time.empty() ? time : Localization::translate("HOME_MAINTENANCE_IN") + time);
}

} // namespace quorvel
