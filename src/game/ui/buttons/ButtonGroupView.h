#pragma once

#include "game/ui/buttons/CustomButton.h"

namespace quorvel {

/// Remembers which of its buttons was clicked last.
class ButtonGroupView : public Component {
public:
    virtual void OnClick(const Ref<CustomButton>& btn) { id = btn->Id; }

    int id = -1;

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    std::vector<Ref<CustomButton>> m_buttonList;
};

} // namespace quorvel
