#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class SeasonRoomHeaderView;

/// The currency counters and the season's header. A tap on a counter leads to that section of the shop.
class ResourceMenuView : public Component {
public:
    void Show();
    /// The season's header stays.
    void Hide();

    /// Opens the Shop tab at the section "gold" or "gem".
    static Task GotoShop(std::string type);

protected:
    void bind(Binder& scene) override;

private:
    void showCounters(bool shown);
    void OnClickGemResource();
    void OnClickGoldResource();

    Ref<SceneObject> m_chipResource;
    Ref<SceneObject> m_cashResource;
    Ref<SceneObject> m_8ballResource;
    Ref<SeasonRoomHeaderView> m_seasonRoomHeader;
};

} // namespace quorvel
