/*
 * Builds the address of the game's store page from the launch configuration, and on accepting
 * opens it and quits the game.
 */
#include "game/ui/popups/GameUpdatePopup.h"

#include "engine/app/Application.h"
#include "engine/scene/Binder.h"
#include "platform/LaunchOptions.h"
#include "platform/OpenUrl.h"

#include <nlohmann/json.hpp>

namespace quorvel {

REGISTER_COMPONENT(GameUpdatePopup);

namespace {

constexpr std::string_view applicationId = "com.quorvel.tindral";
constexpr const char* defaultStoreAddress = "https://store.quorvel.example";

std::string storePage() {
    const Json& config = launchOptions().config();
    const auto setting = config.find("storeAddress");
    // A missing entry or one that is not a string falls back to the default; asking the JSON
    // library for a string from another type would throw.
    const auto address =
        setting != config.end() && setting->is_string() ? setting->get<std::string>() : defaultStoreAddress;
    return fmt::format("{}/store/apps/details?id={}", address, applicationId);
}

} // namespace

void GameUpdatePopup::OnClickAccept() {
    openUrl(storePage());
    Application::quit();
    // Runs the accept callback and closes the popup, after quitting has been requested.
    BasePopup::OnClickAccept();
}

} // namespace quorvel
