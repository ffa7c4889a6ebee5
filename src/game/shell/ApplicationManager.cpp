#include "game/shell/ApplicationManager.h"

#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/records/StartupRecords.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/network/transport/NetworkManager.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

REGISTER_COMPONENT(ApplicationManager);

namespace {

/// False for the empty text of a missing asset.
template <class Record>
bool fill(RecordList<Record>& list, std::string_view jsonText) {
    list = readStartupRecords<Record>(jsonText);
    return !jsonText.empty();
}

} // namespace

void ApplicationManager::onWake() {
    using QuorvelTools::LoadJSONFromResource;
    ApplicationModel& model = applicationModel();
    navigationStartup = LoadJSONFromResource("data/navigationStartup");
    // The shop's packs come from the server's offers alone: a list shipped with the game would show amounts,
    // prices and store products that the server may not sell, and so would stand until the offers came.
    m_dataLoaded = fill(model.NavigationDataList, navigationStartup) &&
                   fill(model.LocationDataList, LoadJSONFromResource("data/locationStartup")) &&
                   fill(model.CueDataList, LoadJSONFromResource("data/cueStartup")) &&
                   fill(model.ShopDataList, LoadJSONFromResource("data/shopStartup"));
}

void ApplicationManager::onStart() {
    QuorvelLogger::Log("ApplicationManager Start");
    if (m_dataLoaded) {
        broadcast(LocalEvents::NavigationDataLoaded, {.Payload = navigationStartup});
        broadcast(LocalEvents::LocationDataLoaded);
        broadcast(LocalEvents::CuesDataLoaded);
    }
    NetworkManager::OnNetworkReachabilityChanged.add(this, &ApplicationManager::onReachability);
}

void ApplicationManager::onReachability(NetworkReachability reachability) {
    // Every check reports, changed or not; one notice is enough for an outage.
    if (std::exchange(m_reachability, reachability) == reachability)
        return;
    if (reachability == NetworkReachability::ViaCarrierDataNetwork) {
        QuorvelLogger::Log("Network is reachable via mobile data.");
    } else if (reachability == NetworkReachability::NotReachable) {
        QuorvelLogger::Log("Network is not reachable.");
        const auto popups = PopupManager::GetInstance();
        popups->ClosePopup(PopupId::NoticePopup);
        popups->OpenPopup(PopupId::NoticePopup, {}, {}, MessagesConfig::MSG_ERROR_TITLE_1(),
                          MessagesConfig::MSG_ERROR_MESSAGE_1());
    }
}

} // namespace quorvel
