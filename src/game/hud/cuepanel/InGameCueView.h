/*
 * Holds the data of one cue and shows it through the parts of the scene that `bind` connects.
 * `SetCueData` supplies the record, and a click on the use button reports that record's id through
 * `ClickedUse`, leaving it to the listener to act.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/model/records/vOCueCardData.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class InGameCueStarView;
class InGameCueStatsView;

/// The card of one cue in the panel of a match.
class InGameCueView : public Component {
public:
    const vOInGameCueCardData& CueData() const { return m_cueData; }
    void SetCueData(vOInGameCueCardData data);

    // The tab's own active flag is the only store of the selection. It reads true even while a
    // parent of the card is hidden.
    bool IsSelected() const { return m_inUseTab->isActiveSelf(); }
    void SetIsSelected(bool selected) const { m_inUseTab->setActive(selected); }

    void UpdateChargeAmount(std::string_view text) const;
    void ShowBattery(bool shown) const;
    void SetBatteryProgress(float share) const;
    void ShowStatsOverlay(bool shown) const;

    /// With the cue's id.
    Event<std::int64_t> ClickedUse;

protected:
    void bind(Binder& scene) override;

private:
    void OnClickUse() { ClickedUse(m_cueData.Id); }
    void OnClickBookmark();

    Ref<SceneObject> m_inUseTab;
    Ref<SceneObject> m_bookmark;
    Ref<InGameCueStatsView> m_statsOverlay;
    Ref<Image> m_cueBattery;
    Ref<InGameCueStarView> m_starView;
    Ref<Image> m_cueImage;
    Ref<Image> m_borderOrdinary;
    Ref<Text> m_chargeAmountLabel;
    Ref<Text> m_cardLevel;
    Ref<Text> m_cardName;

    vOInGameCueCardData m_cueData;
};

} // namespace quorvel
