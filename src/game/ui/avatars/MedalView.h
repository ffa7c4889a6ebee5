#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

/// A medal with its inscription.
class MedalView : public Component {
public:
    void SetMedalInfo(std::string_view info);
    void ChangeSkinMedal(const Sprite& sprite);

protected:
    void bind(Binder& scene) override;

private:
    Ref<Image> m_medalImage;
    Ref<Text> m_medalLabel;
};

} // namespace quorvel
