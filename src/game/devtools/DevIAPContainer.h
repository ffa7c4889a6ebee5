// Holds the developer purchase controls, and shows them only to a developer account.
#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class DevIAPContainer : public Component {
public:
    /// Whether the signed-in player is one of the developer accounts; the container shows only then.
    bool CheckIfQualified();
    /// An entry matches the user id whole, or by its second word, without regard to letter case.
    static bool qualifies(const std::vector<std::string>& ids, std::string_view userId);

    bool m_qualified = false;
    /// The developer accounts: `--config` "m_ids", a list of texts; none by default.
    std::vector<std::string> m_ids;
    std::string myId;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onEnable() override;
};

} // namespace quorvel
