// Shows a hierarchy in the greyed-out look of what cannot be used.
#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class GrayscaleTest : public Component {
protected:
    void onStart() override;
};

} // namespace quorvel
