#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// The developer key F12, which saves a screenshot in the data folder.
class SimpleScreenCapture : public Component {
protected:
    void onUpdate() override;
};

} // namespace quorvel
