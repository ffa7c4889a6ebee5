/*
 * Turns signals of the local channel into typed events that the list panel listens to, and fills
 * the application's product list from the owned cues. `Initialize` must run first: it sets
 * `Application`, which the methods that read or fill data need, subscribes, and announces the
 * model once its data is ready. A cue update refreshes the product list before listeners hear of
 * it, while a choice passes on only an id.
 */
#include "game/cues/list/ButtonsAndListPanelViewCueModel.h"

#include "base/Log.h"
#include "files/JsonText.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/Inventory.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace quorvel {

void ButtonsAndListPanelViewCueModel::Initialize() {
    if (!Application)
        Application = &applicationModel();
    Application->BroadCastLocalAction.addUnique(this, &ButtonsAndListPanelViewCueModel::OnReceiveLocalSignal);
    WaitForCueDataList();
}

void ButtonsAndListPanelViewCueModel::WaitForCueDataList() {
    // Owned cues are at hand at once, so this path announces on every call. Test data may not have
    // arrived: an empty list returns, and the `CuesDataLoaded` signal calls again; the flag then
    // lets `Initialized` fire only once.
    if (!UseTestData) {
        FillCueData();
        Initialized();
        return;
    }
    if (Application->CueDataList.empty())
        return;
    cuesDataList = Application->CueDataList;
    if (!std::exchange(m_didInitialized, true))
        Initialized();
}

void ButtonsAndListPanelViewCueModel::FillCueData() {
    Application->CueProductList = Inventory::getInventory().getCuesOwned();
}

void ButtonsAndListPanelViewCueModel::OnReceiveLocalSignal(const LocalSignal& signal) {
    // A signal without a payload counts as id 0.
    const std::int64_t payloadId = signal.Payload ? signal.Payload->Id : 0;
    switch (signal.EventType) {
    case LocalEvents::CuesDataLoaded:
        WaitForCueDataList();
        break;
    case LocalEvents::CueDataUpdate: {
        // The list is refreshed even when the message turns out to carry no usable id. A message
        // of {"id": 7} goes on to raise `CueUpdate` with 7.
        FillCueData();
        // The senders write {"id": cue id}; anything else is not delivered.
        const auto message = tindral::files::parseJsonOrDiscarded<nlohmann::json>(signal.Message);
        if (!message.is_object() || !message.contains("id") || !message["id"].is_number_integer()) {
            Log::error("CueDataUpdate without a cue id: " + signal.Message);
            break;
        }
        CueUpdate(message["id"].get<int>());
        break;
    }
    case LocalEvents::CueSelectedFromBooster:
        CueSelectionFromBooster(payloadId);
        break;
    case LocalEvents::CueSelectedFromBoosterToScroll:
        CueSelectToScroll(payloadId);
        break;
    case LocalEvents::CueSelectedFromWagerGate:
        CueSelectionFromWagerGate(payloadId);
        break;
    default:
        break;
    }
}

RecordList<vOCueCardData> ButtonsAndListPanelViewCueModel::GetListByType(NavigationButtonId /*type*/) {
    FillCueData();
    return cuesDataList;
}

RecordList<InventoryCue> ButtonsAndListPanelViewCueModel::GetProductListByCategory(CueCategory /*category*/) {
    FillCueData();
    return Application->CueProductList;
}

RecordList<InventoryCue> ButtonsAndListPanelViewCueModel::GetAllProductList() const {
    // Returns the list as it was last filled, whereas `GetProductListByCategory` fills it again
    // first.
    return Application->CueProductList;
}

std::shared_ptr<vOPlayerData> ButtonsAndListPanelViewCueModel::GetPlayerData() const {
    return Application->PlayerData;
}

CueCategory ButtonsAndListPanelViewCueModel::ConvertToCueCategory(NavigationButtonId id) {
    return static_cast<CueCategory>(ConvertToIndex(id));
}

int ButtonsAndListPanelViewCueModel::ConvertToIndex(NavigationButtonId id) {
    // Common and uncommon share one category, so both give 1, while `CueRare` gives 3. `None` ends
    // in the throw, as does the id of a button that is not listed.
    switch (id) {
    case NavigationButtonId::CueLegendary:
        return 5;
    case NavigationButtonId::CueEpic:
        return 4;
    case NavigationButtonId::CueRare:
        return 3;
    case NavigationButtonId::CueCommon:
    case NavigationButtonId::CueUncommon:
        return 1;
    case NavigationButtonId::CueClassic:
        return 2;
    default:
        throw std::invalid_argument("Invalid enum value");
    }
}

} // namespace quorvel
