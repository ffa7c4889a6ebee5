/*
 * Shows its object only when the signed-in player's id matches a configured list of accounts. The
 * list is read on waking and compared each time the object is enabled; the scene can also call the
 * check by name.
 */
#include "game/devtools/DevIAPContainer.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vOUserData.h"
#include "game/model/tools/JsonFields.h"
#include "platform/LaunchOptions.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quorvel {

REGISTER_COMPONENT(DevIAPContainer);

bool DevIAPContainer::qualifies(const std::vector<std::string>& ids, std::string_view userId) {
    const std::string wanted = strings::lower(userId);
    return std::ranges::any_of(ids, [&](const std::string& entry) {
        const std::vector<std::string> words = strings::split(entry, ' ');
        // The entry "tester u42" matches the id "U42" by its second word; an entry of a single
        // word has to equal the whole id.
        return strings::lower(entry) == wanted || (words.size() > 1 && strings::lower(words[1]) == wanted);
    });
}

void DevIAPContainer::bind(Binder& scene) {
    scene.handler("CheckIfQualified", &DevIAPContainer::CheckIfQualified);
}

void DevIAPContainer::onWake() {
    try {
        JsonFields{tindral::launchOptions().config()}("m_ids", m_ids);
    } catch (const Json::exception& error) {
        tindral::Log::error(fmt::format("Ignoring the developer accounts: {}", error.what()));
    }
}

void DevIAPContainer::onEnable() {
    // The purchase controls hide unless the signed-in player is a developer account.
    setActive(CheckIfQualified());
}

bool DevIAPContainer::CheckIfQualified() {
    const auto& user = applicationModel().UserData;
    myId = user ? user->UserId : "";
    tindral::Log::info("MyUserID: " + myId);
    // Without a user the id is empty, and it must not be compared: an empty entry in the list
    // would match it.
    if (!myId.empty() && qualifies(m_ids, myId))
        m_qualified = true;
    return m_qualified;
}

} // namespace quorvel
