#include "standin/model/ContentPart.h"

#include <stdexcept>

namespace standin::reading {

void Part::fail(std::string_view why) const {
    throw std::runtime_error(fmt::format("Cannot read {}: {} {}", m_file->string(), pointer(), why));
}

Pointer Part::culprit(const json& whole, const std::function<bool(const json&)>& readable) {
    Pointer found;
    for (bool deeper = true; deeper;) {
        deeper = false;
        const json& at = whole.at(found);
        // An object loses the member of a key, a list the one of an index.
        const auto readableWithout = [&](const auto& member) {
            json trial = whole;
            trial.at(found).erase(member);
            return readable(trial);
        };
        // Each trial copies the whole, so a long list is named as a whole rather than searched.
        constexpr std::size_t mostTrials = 256;
        if (at.size() > mostTrials)
            break;
        if (at.is_object()) {
            for (const auto& [key, value] : at.items())
                if (readableWithout(key)) {
                    found /= key;
                    deeper = true;
                    break;
                }
        } else if (at.is_array()) {
            for (std::size_t index = 0; index < at.size() && !deeper; ++index)
                if (readableWithout(index)) {
                    found /= index;
                    deeper = true;
                }
        }
    }
    return found;
}

} // namespace standin::reading
