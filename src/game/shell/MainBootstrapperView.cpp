/*
 * Brings up the parts of the game that everything else relies on, in a fixed order. The demo flag
 * is set before a model is made, and the models exist before the network manager starts, so that
 * they are subscribed when the first reply comes. The connection step also creates the scene
 * objects that drive the socket and process the lounge's messages.
 */
#include "game/shell/MainBootstrapperView.h"

#include "engine/app/Screen.h"
#include "engine/scene/Binder.h"
#include "game/leagues/model/LeagueManager.h"
#include "game/login/DiscordController.h"
#include "game/model/config/DebugConfig.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/cues/CueUpgradeUtil.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/SettingsManager.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/player/Wallet.h"
#include "game/model/shop/ProductProvider.h"
#include "game/model/shop/ShopManager.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "game/network/lounge/FakeLoungeCommunicator.h"
#include "game/network/transport/NetworkManager.h"
#include "game/network/transport/WebSocket.h"
#include "game/profile/AvatarLibrary.h"
#include "game/profile/AvatarManager.h"
#include "game/rooms/model/BoosterManager.h"
#include "game/rooms/model/LiveEventManager.h"
#include "game/rooms/model/RoomManager.h"
#include "game/shell/ProcessLoungeCommunicatorScript.h"
#include "game/tutorial/FTUEModule.h"
#include "platform/LaunchOptions.h"

#include <nlohmann/json.hpp>

namespace quorvel {

REGISTER_COMPONENT(MainBootstrapperView);

namespace {

// Lends the socket the scene's updates: `WebSocket::Update` runs whenever this component is
// updated, so the object that carries it must stay alive and active for as long as the connection
// is used.
class TransportDriver : public Component {
    void onUpdate() override { WebSocket::Instance().Update(); }
};

// True only if the key is present and holds the boolean true. A missing key, `false` and the text
// "true" all count as off. `contains` comes first because `at` throws for a missing key.
bool isConfigured(const char* key) {
    const Json& config = launchOptions().config();
    return config.contains(key) && config.at(key) == true;
}

} // namespace

void MainBootstrapperView::onStart() {
    QuorvelLogger::Log("Start invoked on bootstrapper");
    DebugConfig::Instance().DEMO_ENABLED = isConfigured("IS_DEMO");
    createModels();
    createConnection();
    QuorvelLogger::Log("About to load scene");
}

// Each subscribes to the lounge as it is made, so this is also the order in which they hear a reply.
void MainBootstrapperView::createModels() {
    // The returned instances are dropped: these calls are made for the creation alone.
    QuorvelLocalization::Instance();
    LeagueManager::getLeagueManager();
    SettingsManager::getSettings().init();
    MessagePropegator2::getMessagePropegator();
    FTUEModule::Instance();
    UserProfileManager::getUserProfileManager();
    RoomManager::getRoomManager();
    CueCaseManager::getCueCaseManager();
    ShopManager::getShopManager();
    DiscordController::getDiscordController();
    Wallet::getWallet();
    LiveEventManager::getLiveEventManager();
    ProductProvider::init(ProductProvider::LoadResourceTextfile());
    AvatarLibrary::getAvatarLibrary();
    Inventory::getInventory();
    CueUpgradeUtil::getCueUpgradeUtil();
    BoosterManager::Instance();
    AvatarManager::Instance();
}

void MainBootstrapperView::createConnection() {
    // The size is read once, here, and its fraction is cut off: 1279.6 becomes 1279.
    GameEnvironment::getInstance().m_nResolutionWidth = static_cast<int>(Screen::size().x);
    GameEnvironment::getInstance().m_nResolutionHeight = static_cast<int>(Screen::size().y);
    // Chosen before the objects below are created and the network manager starts, so that an
    // offline run has its own lounge in place from the first step of the connection.
    if (isConfigured("offline"))
        GameEnvironment::setLoungeCommunicator(std::make_shared<FakeLoungeCommunicator>());

    SceneObject::create("WebSocket")->addComponent<TransportDriver>();
    SceneObject::create("LoungeCommunicator")->addComponent<ProcessLoungeCommunicatorScript>();
    NetworkManager::Instance().StartNetworkManager();
}

} // namespace quorvel
