#pragma once

#include "base/Task.h"
#include "engine/scene/Template.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Text;
}

namespace quorvel {

class BoosterCardView;
class InventoryCue;
struct vOBoosterData;
struct vOCueCardData;
struct vOLocationData;

/// Lists the cues that boost a room's case progress, so that the player can switch to one before playing.
class BoosterDialogView : public BaseDialog {
public:
    /// One entry of the list: a booster rule and the cue it names, owned or from the catalogue.
    struct BoosterDialogData {
        std::shared_ptr<vOCueCardData> CueCardData;
        std::shared_ptr<quorvel::InventoryCue> InventoryCue;
        std::shared_ptr<vOBoosterData> BoosterData;
    };

    /// Fills the dialog with the room and opens it; `accept` plays the room.
    static void Open(const std::shared_ptr<vOLocationData>& location, const Action<>& accept);

    void Show() override;
    void Hide() override;
    void UpdateBoosterDialogText() const;
    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    /// The entries to show, in order: unknown cues left out, each cue's entries below its level thinned, nearest to
    /// its next level first.
    static std::vector<BoosterDialogData> entriesFor(const std::vector<std::shared_ptr<vOBoosterData>>& boosters);

    std::shared_ptr<vOLocationData> LocationData;
    /// Handed to every card; the room card's Play.
    Action<> Accept;

protected:
    void bind(Binder& scene) override;

private:
    void PopulateList();
    Routine makeCards();
    /// Makes a card's tree over `cardFrames` frames under the hidden holder, or at once without one.
    Routine makeCardTree(Ref<SceneObject>& made);
    /// Takes the cards out of the closing dialog and destroys them one a frame.
    static Task buryCards(std::vector<Ref<SceneObject>> cards);
    bool CreateBoosterCard(const std::shared_ptr<vOCueCardData>& data, const std::shared_ptr<vOBoosterData>& booster,
                           bool IsInUse, Ref<SceneObject> made);

    Template m_cardTemplate;
    Ref<SceneObject> m_container_switch;
    Ref<SceneObject> m_container_inuse;
    Ref<SceneObject> m_cardsMaking;
    Ref<Text> m_boster_notifcation_text;
    Task m_cards;
    /// Hidden until the last is made.
    std::vector<Ref<SceneObject>> m_madeCards;
};

} // namespace quorvel
