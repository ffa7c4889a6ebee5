// Renders server messages for logs and debugging.
#pragma once

#include "protocol/encoding/Bytes.h"

#include <string>

namespace quorvel {

/// Safe to log: a hexadecimal dump, or only the id and the length of a message that can carry a credential.
std::string describeLoungeMessage(ByteView message);
std::string describeMatchMessage(ByteView message);

/// The name of one of the older lounge messages.
std::string wordToMessage(int id);
/// Every byte, secrets included, and the name: "01,00,C8 (200: nS_LOGIN_OK)".
std::string bytesToString(ByteView message);

} // namespace quorvel
