#pragma once

#include "game/home/tabs/TabView.h"

namespace quorvel {

class ClubChatView;

/// The Club tab: the club's chat, or a cover while clubs are switched off.
class ClubsScreenView : public TabView {
protected:
    void bind(Binder& scene) override;
    void onShow() override;

private:
    Ref<ClubChatView> m_chatView;
    Ref<SceneObject> m_defaultCover;
};

} // namespace quorvel
