#pragma once

#include "base/Event.h"
#include "game/model/ModelManager.h"
#include "game/model/records/RecordList.h"
#include "game/model/signals/Navigation.h"
#include "game/model/signals/Signals.h"

#include <cstdint>

namespace quorvel {

class ApplicationModel;
class InventoryCue;
enum class CueCategory;
struct vOCueCardData;
struct vOPlayerData;

/// The model of the Cues tab's list: it hears of changed and chosen cues on the local channel and passes them on.
/// Registered as "ApplicationCueModel", where the cue badges find it.
class ButtonsAndListPanelViewCueModel : public ApplicationModelBase_i, public Tracked {
public:
    ButtonsAndListPanelViewCueModel() { ModelName = std::string(ModelNames::MODEL_APPLICATION_CUES); }

    void Initialize();
    void WaitForCueDataList();
    void FillCueData();
    void OnReceiveLocalSignal(const LocalSignal& signal);
    /// Cues whose cards should show a badge.
    void UpdateBreadcrumbs(const std::vector<std::int64_t>& cueIds) { BreadCrumbsUpdate(cueIds); }

    RecordList<vOCueCardData> GetListByType(NavigationButtonId type);
    RecordList<InventoryCue> GetProductListByCategory(CueCategory category);
    RecordList<InventoryCue> GetAllProductList() const;
    std::shared_ptr<vOPlayerData> GetPlayerData() const;

    /// Throws std::invalid_argument for an id that is no cue category button.
    static CueCategory ConvertToCueCategory(NavigationButtonId id);
    static int ConvertToIndex(NavigationButtonId id);

    ApplicationModel* Application = nullptr;
    Event<> Initialized;
    Event<int> CueUpdate;
    Event<std::int64_t> CueSelectionFromBooster;
    Event<std::int64_t> CueSelectionFromWagerGate;
    Event<std::int64_t> CueSelectToScroll;
    Event<std::vector<std::int64_t>> BreadCrumbsUpdate;

    /// With test data the panel builds no cards.
    bool UseTestData = false;

private:
    bool m_didInitialized = false;
    RecordList<vOCueCardData> cuesDataList;
};

} // namespace quorvel
