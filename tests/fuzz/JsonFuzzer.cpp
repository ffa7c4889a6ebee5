// Feeds arbitrary bytes to the reader of every JSON text from outside, and does with what it takes what the game's
// decoders do: copy it, walk it, write it out again and read what it kept inside its strings.
#include "files/JsonText.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

using Json = nlohmann::ordered_json;

/// Each string of the value is parsed again, as a kept history or a message's payload is.
void readKeptStrings(const Json& value, int depth) {
    if (depth > 2)
        return;
    if (value.is_string()) {
        const Json kept = tindral::files::parseJsonOrDiscarded<Json>(value.get_ref<const std::string&>());
        if (!kept.is_discarded())
            readKeptStrings(kept, depth + 1);
        return;
    }
    for (const Json& member : value)
        readKeptStrings(member, depth);
}

void decode(std::string_view text) {
    const Json value = tindral::files::parseJsonOrDiscarded<Json>(text);
    const nlohmann::json plain = tindral::files::parseJsonOrDiscarded<nlohmann::json>(text);
    if (value.is_discarded() != plain.is_discarded())
        std::abort();
    if (value.is_discarded())
        return;
    const Json copy = value;
    if (copy != value)
        std::abort();
    // What was taken is written again as the game writes it, and is taken again.
    const std::string written = value.dump(1, ' ', false, Json::error_handler_t::replace);
    if (tindral::files::parseJsonOrDiscarded<Json>(written).is_discarded())
        std::abort();
    if (value.is_array())
        (void)value.get<std::vector<Json>>();
    readKeptStrings(value, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    decode({reinterpret_cast<const char*>(data), size});
    return 0;
}
