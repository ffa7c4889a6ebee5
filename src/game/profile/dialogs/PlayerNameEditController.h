// The player's name on the profile page, with the button that opens the change of name.
#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

class PlayerNameEditController : public Component {
public:
    void OnClickEditPlayerName();
    void OnCloseDialog();

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onEnable() override;

private:
    void showName();

    Ref<Text> m_displayText;
};

} // namespace quorvel
