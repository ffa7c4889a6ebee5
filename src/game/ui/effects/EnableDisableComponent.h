#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Greys out its object with all below it, buttons included, and restores them.
class EnableDisableComponent : public Component {
public:
    void DoEnable() { apply(true); }
    void DoDisable() { apply(false); }
    static Color ToGrayscale(Color color);

    bool IsEnabled = true;

private:
    /// How an image or a text looked when it was first seen.
    struct Look {
        Ref<Component> owner;
        Color color;
        bool greyscale = false;
    };

    void apply(bool enabled);
    Look remember(const Look& present);

    std::vector<Look> m_defaults;
};

} // namespace quorvel
