#pragma once

#include "base/Task.h"
#include "engine/scene/Template.h"
#include "game/model/records/RecordList.h"
#include "game/shop/GoldTopUpManager.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Text;
}

namespace quorvel {

class GatedWagerCardView;
class InventoryCue;
struct vOCueCardData;
struct vOGatedWagerData;
struct vOLocationData;

/// Opens when Play is pressed on a wager that the equipped cue may not play: it names the level needed and offers
/// up to two cues that can reach it, and the cue in use at the stake below.
class GatedWagersDialogView : public BaseDialog {
public:
    /// Fills the dialog and queues it as the main modal dialog.
    static void Open(const std::shared_ptr<vOGatedWagerData>& record, const std::shared_ptr<vOLocationData>& location,
                     const Action<>& accept, const Action<>& lessPotMoney);

    void Show() override;
    void UpdateGatedWagerDialogText(int requiredLevel) const;
    std::optional<std::string> GetParameterValue(const std::string& name) override;
    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    /// The lowest rarity whose highest level reaches `level`, by steps of five levels.
    static int GetRarityFromLevel(int level);
    /// The catalogue's cues that the player does not own, as cards.
    static RecordList<vOCueCardData> GetMissingCueDataList();
    /// The cues offered besides the one in use, best first.
    static RecordList<vOCueCardData> suggestions(vOGatedWagerData& record);
    /// Sets the two stakes from the room's top wagers; false when the room has no lower wager to step down to.
    static bool fillAmounts(vOGatedWagerData& record, const vOLocationData& location);

    std::shared_ptr<vOLocationData> LocationData;
    std::shared_ptr<vOGatedWagerData> GatedWager;
    Action<> Accept;
    Action<> ClickLessPotMoneyActive;

protected:
    void bind(Binder& scene) override;

private:
    void PopulateList();
    Routine makeCards(bool canStepDown);
    States CreateGatedWagerCard(const std::shared_ptr<vOCueCardData>& data, bool IsInUse);

    Ref<SceneObject> m_container_switch;
    Ref<SceneObject> m_container_inuse;
    Template m_cardTemplate;
    Ref<Text> m_gated_wager_notifcation_text;
    Task m_cards;
    /// Hidden until the last is made.
    std::vector<Ref<SceneObject>> m_madeCards;
};

} // namespace quorvel
