#pragma once

#include "engine/ui/Text.h"

#include <optional>

namespace quorvel {

/// A line of text over the table that clears itself.
class InfoTextScript : public Component {
public:
    /// The time-out is in seconds.
    void setText(std::string_view text, float timeout);
    void clearText();

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Ref<Text> m_cTextComponent;
    std::optional<double> m_clearTime;
};

} // namespace quorvel
