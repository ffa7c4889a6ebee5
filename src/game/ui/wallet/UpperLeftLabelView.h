#pragma once

#include "game/ui/wallet/TopLineView.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

/// The name of the open tab, which slides in and out as the top line does: `UpperLeftLabel.qml`.
class UpperLeftLabelView : public TopLineView {
public:
    const std::string& MenuLabel() const { return m_menuLabel; }
    void SetMenuLabel(std::string label);

protected:
    void bind(Binder& scene) override;

private:
    Ref<Text> m_leftLabel;
    std::string m_menuLabel;
};

} // namespace quorvel
