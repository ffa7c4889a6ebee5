#include "game/model/config/StartupFeatureConfiguration.h"

#include "base/Instances.h"
#include "game/model/rooms/SeasonCalendar.h"
#include "platform/LaunchOptions.h"

namespace quorvel {

using Config = StartupFeatureConfiguration;

StartupFeatureConfiguration::StartupFeatureConfiguration() : m_seasonOptions(builtInSeason(utcNow())) {
    applyOverrides(launchOptions().config());
}

Config::SeasonOptions StartupFeatureConfiguration::builtInSeason(DateTime time) {
    const Season season = SeasonCalendar::builtIn().seasonAt(time);
    return {season.start.time_since_epoch().count(), season.end.time_since_epoch().count(),
            static_cast<int>(season.room), std::string(season.name)};
}

StartupFeatureConfiguration& StartupFeatureConfiguration::Instance() {
    return instanceOf<StartupFeatureConfiguration>();
}

} // namespace quorvel
