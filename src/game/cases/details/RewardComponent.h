#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

/// One reward slot of a case's contents: an icon, an amount and a caption.
class RewardComponent : public Component {
public:
    void SetValueOfReward(std::string_view value);
    void SetLabelOfReward(std::string_view label);
    void SetIconOfReward(const Sprite& sprite);

protected:
    void bind(Binder& scene) override;

private:
    Ref<Image> m_icon;
    Ref<Text> m_valueInfo;
    Ref<Text> m_labelInfo;
};

} // namespace quorvel
