/*
 * Starts the game with the developer switch on and takes pictures of the developer panel and its
 * test scenes. Both pages begin with startAsDeveloper, which has to set the switch before the game
 * starts. Scenes that need no input go through showScene; the others are opened and closed by hand
 * around their taps.
 */
#include "driver/Gallery.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "platform/LaunchOptions.h"

#include <nlohmann/json.hpp>

namespace quorvel {

namespace {

/// The running game as a developer sees it: the developer switch on, the panel's button over the home screen.
void startAsDeveloper(drive::Page& page) {
    // Works on a copy and puts it back whole, so the other launch options survive. A configuration
    // that is not an object is replaced by an empty one, since a named key cannot be set on an
    // array or a plain value.
    tindral::LaunchOptions options = tindral::launchOptions();
    Json config = options.config().is_object() ? options.config() : Json::object();
    config["m_developerKeys"] = true;
    config["m_ids"] = Json::array({"Guest 1001"});
    options.setConfig(std::move(config));
    tindral::setLaunchOptions(std::move(options));
    // The running features get the same switch, next to the one in the launch options.
    features().applyOverrides(Json{{"m_developerKeys", true}});
    page.run("server preset regular");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
}

// The scene's name serves as the command's argument, the item to wait for, the picture's name and
// the parent of the close button. It returns only once the scene is gone, so the next one opens
// alone.
void showScene(drive::Page& page, const std::string& scene, double seconds) {
    page.run("dev-scene " + scene + "\nwait " + scene);
    page.seconds(seconds);
    page.shot(scene);
    page.run("tap " + scene + "/CloseTestScene\ngone " + scene);
}

} // namespace

GALLERY_PAGE(DeveloperPanel) {
    startAsDeveloper(page);
    page.shot("switch");
    page.run("tap DevPanelToggle\nwait DevPanel");
    page.seconds(0.5);
    page.shot("buttons");
    page.run("tap ToggleLog\nwait DevLog\ntap PlayRandomSFX\ntap GetStartUp");
    page.seconds(0.5);
    page.shot("log");
    page.run("drag DevButtons 0 -400");
    page.seconds(0.5);
    page.shot("scenes");
}

GALLERY_PAGE(DeveloperScenes) {
    startAsDeveloper(page);
    page.run("dev-scene HudTestScene\nwait HudTestScene\ntap HudProcess\ntap HudRails\ntap HudBottomRail");
    page.seconds(4);
    page.shot("HudTestScene");
    page.run("tap HudTestScene/CloseTestScene\ngone HudTestScene");
    showScene(page, "UpperHudTestScene", 2);
    // Two steps up and one down leave the scene one step above its start.
    page.run("dev-scene DivisionTestScene\nwait DivisionTestScene\ntap DivisionUp\ntap DivisionUp\ntap DivisionDown");
    page.seconds(0.5);
    page.shot("DivisionTestScene");
    page.run("tap DivisionTestScene/CloseTestScene\ngone DivisionTestScene");
    showScene(page, "TimerTestScene", 4);
    showScene(page, "MotionTestScene", 1.5);
    showScene(page, "PurchaseTestScene", 1);
}

} // namespace quorvel
