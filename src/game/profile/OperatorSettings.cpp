/*
 * Overlays the built-in contact defaults with values from the launch configuration, and joins the
 * configured host to page paths.
 */
#include "game/profile/OperatorSettings.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "game/model/tools/JsonFields.h"
#include "platform/LaunchOptions.h"

#include <fmt/format.h>

namespace quorvel {

OperatorSettings::OperatorSettings() {
    // A Json exception ends in the log, not with the caller; members not yet assigned then keep
    // their defaults.
    try {
        JsonFields{tindral::launchOptions().config()}("m_privacyMailbox", m_privacyMailbox)(
            "m_policyMailbox", m_policyMailbox)("m_supportMailbox", m_supportMailbox)("m_webSite", m_webSite);
    } catch (const Json::exception& error) {
        tindral::Log::error(fmt::format("Ignoring the operator's addresses: {}", error.what()));
    }
}

const OperatorSettings& OperatorSettings::Instance() {
    return tindral::instanceOf<OperatorSettings>();
}

// Nothing is put between host and path, so the path must bring its own leading slash.
std::string OperatorSettings::page(std::string_view path) const {
    return fmt::format("https://{}{}", m_webSite, path);
}

} // namespace quorvel
