/*
 * Makes each bound button a guest login and hides it; bind() has to fill the list before onStart()
 * walks it.
 */
#include "game/login/TestDevLogin.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "game/login/LoginScreenViewModel.h"

namespace quorvel {

REGISTER_COMPONENT(TestDevLogin);

void TestDevLogin::bind(Binder& scene) {
    scene.field("m_devButtons", m_devButtons);
}

void TestDevLogin::onStart() {
    for (const auto& button : m_devButtons) {
        button->clicked.add(this, [] { LoginScreenViewModel::GuestLogin(); });
        button->setActive(false);
    }
}

} // namespace quorvel
