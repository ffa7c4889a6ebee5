#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

struct vOShopCardData;

/// The card of the first shop layout, which shows the shop's free cue case; claiming it is all that it does.
class ShopCardView : public Component {
public:
    const std::shared_ptr<vOShopCardData>& FreeData() const { return m_freeData; }
    void SetFreeData(std::shared_ptr<vOShopCardData> data) { m_freeData = std::move(data); }
    /// True shows "FREE" and the badge.
    void SetIsAvailable(bool available);
    bool IsAvailable() const { return m_isAvailable; }
    void SetUpFreeData();
    void SetTimerText(const std::string& value);
    void SetCardName(const std::string& value);
    void ShowActiveButton();
    void ShowDisabledButton();
    void EnableBreadcrumbs(bool enable);
    void OnClick();
    void RefreshCard();
    void SetAsSpacer();

    /// The host rebuilds: the case's opening has begun.
    Event<Ref<ShopCardView>> Refresh;

protected:
    void bind(Binder& scene) override;

private:
    Ref<SceneObject> m_disabledButton;
    Ref<SceneObject> m_enabledButton;
    Ref<Text> m_cardNameInfo;
    Ref<Text> m_priceInfo;
    Ref<Text> m_timeInfo;
    Ref<SceneObject> m_freeCase;
    Ref<SceneObject> m_allCase;
    Ref<SceneObject> m_breadCrumbs;

    bool m_isAvailable = false;
    std::shared_ptr<vOShopCardData> m_freeData;
};

} // namespace quorvel
