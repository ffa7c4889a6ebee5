// One tile of the avatar grid: the picture, locked until its division, and highlighted when chosen.
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/model/records/vOAvatarData.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

class DynamicAvatarView;

class AvatarSelectionRenderer : public Component {
public:
    const vOAvatarData& AvatarData() const { return avatarData; }
    void SetAvatarData(const vOAvatarData& data);
    bool Lock() const { return m_lock; }
    void SetLock(bool locked);
    bool Select() const { return m_selected; }
    /// Ignored on a locked tile.
    void SetSelect(bool selected);

    void SetUnlockLevel(int unlockLevel);
    void SetRendererLock(bool locked);
    void SetRendererState(bool selected);
    void ClickedSelect();
    void SetCurrentSelection() { SetSelect(true); }
    void UpdateAvatarPic(int id);

    Event<vOAvatarData> DidSelect;

protected:
    void bind(Binder& scene) override;

private:
    Ref<SceneObject> m_green;
    Ref<SceneObject> m_purple;
    Ref<SceneObject> m_grey;
    Ref<SceneObject> m_division_container;
    Ref<SceneObject> m_tap_area;
    Ref<DynamicAvatarView> m_avatarView;
    Ref<Text> m_unlock_division;

    vOAvatarData avatarData;
    bool m_lock = false;
    bool m_selected = false;
};

} // namespace quorvel
