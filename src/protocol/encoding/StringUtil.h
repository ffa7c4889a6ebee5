// Text helpers of the protocol layers.
#pragma once

#include "protocol/encoding/Bytes.h"

#include <string>

namespace network::util::StringUtil {

/// "[0x000A][0x00FF]"
std::string byteArrayToDelimitedHexString(ByteView bytes);
/// "1 days, 5 minutes": the parts that are not zero, down to seconds.
std::string millisToTime(std::int64_t millis);

} // namespace network::util::StringUtil
