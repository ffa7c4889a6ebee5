#include "game/shell/Launch.h"

#include "base/Log.h"
#include "game/shell/PreloaderManager.h"
#include "simulation/SimulationLog.h"

namespace quorvel {

void launchGame() {
    using pool::logic::SimulationLog;
    SimulationLog::setSink([](SimulationLog::Level level, std::string_view line) {
        Log::write(level == SimulationLog::Level::Error ? LogLevel::Error : LogLevel::Info, line);
    });

    Scenes::setBuildList({
        {"Boot", Template("BootScene")},
        {std::string(PreloaderManager::applicationSceneName), Template("ApplicationScene")},
        {std::string(PreloaderManager::gameSceneName), Template("GameScene")},
    });
    Scenes::load(PreloaderManager::bootScene);
}

} // namespace quorvel
