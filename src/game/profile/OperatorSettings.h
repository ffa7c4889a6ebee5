// Where the operator can be reached: the mailboxes and the web site that the legal texts link to.
#pragma once

#include <string>

namespace quorvel {

/// Placeholders under ".invalid" until a deployment's `--config` names its own ("m_privacyMailbox", ...).
struct OperatorSettings {
    std::string m_privacyMailbox = "privacy@tindral.invalid";
    std::string m_policyMailbox = "policy@tindral.invalid";
    std::string m_supportMailbox = "support@tindral.invalid";
    /// A host name; pages are opened over https.
    std::string m_webSite = "www.tindral.invalid";

    /// Reads the overrides of this run.
    OperatorSettings();
    static const OperatorSettings& Instance();
    /// The secure address of a page of the web site, such as "/eula/".
    std::string page(std::string_view path) const;
};

} // namespace quorvel
