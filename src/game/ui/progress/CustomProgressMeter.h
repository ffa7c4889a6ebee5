#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Image;
} // namespace tindral

namespace quorvel {

/// Shows a share as the fill of an image.
class CustomProgressMeter : public Component {
public:
    void SetProgress(float progress);

protected:
    void bind(Binder& scene) override;

private:
    Ref<Image> m_progress;
};

} // namespace quorvel
