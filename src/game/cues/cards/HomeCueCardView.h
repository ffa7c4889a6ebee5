#pragma once

#include "game/cues/cards/CueCardViewBase.h"

namespace quorvel {

/// The full card of one cue, as the Cues tab lists it and the cue dialogs show it. `HomeCueCard` in QML.
///
/// A tap opens the cue details dialog on this card; the dialog's use button comes back as `ClickedSelect`.
class HomeCueCardView : public CueCardViewBase {
public:
    void OnClick() override;
    void OnClickBookmark() {}
    /// The localised name, once the details are loaded.
    const std::string& DebugGetDisplayName() const { return debugName; }
    void ChangeArrowMaterialToNone() const;

protected:
    void bind(Binder& scene) override;
    void nameLoaded(const std::string& name) override { debugName = name; }

private:
    std::string debugName;
};

/// Wraps a full card as a candidate that the player can pick, with a line and a check while picked.
class CueSelectView : public Component {
public:
    void Show() const;
    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool value);
    const std::shared_ptr<vOCueCardData>& CueData() const { return m_cueData; }
    void SetCueData(std::shared_ptr<vOCueCardData> data);
    void OnSelect() { DidSelect(m_cueData); }
    Ref<HomeCueCardView> GetCardDisplay() const { return m_cueCardView; }

    Event<std::shared_ptr<vOCueCardData>> DidSelect;

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    Ref<SceneObject> m_lineSelect;
    Ref<SceneObject> m_check;
    Ref<HomeCueCardView> m_cueCardView;
    bool m_isSelected = false;
    std::shared_ptr<vOCueCardData> m_cueData;
};

} // namespace quorvel
