#include "standin/model/JsonFile.h"

#include "files/JsonText.h"
#include "files/KeptFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace standin {

std::string_view jsonReason(const std::exception& error) {
    std::string_view what = error.what();
    if (const auto end = what.find("] "); what.starts_with("[json.exception") && end != std::string_view::npos)
        what.remove_prefix(end + 2);
    return what;
}

std::string describePointer(const std::string& pointer) {
    constexpr std::size_t longest = 160;
    if (pointer.empty())
        return "the top";
    // On one line whatever the keys hold.
    std::string shown;
    for (const char c : pointer.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? fmt::format("\\x{:02x}", byte) : std::string(1, c);
    }
    return pointer.size() <= longest ? shown : shown + "...";
}

nlohmann::json parseJsonText(std::string_view text, const std::filesystem::path& name) {
    try {
        return tindral::files::parseJson<nlohmann::json>(text);
    } catch (const tindral::files::JsonRefused& refused) {
        throw std::runtime_error(tindral::files::cannotRead(name, refused.what()));
    }
}

nlohmann::json readJsonFile(const std::filesystem::path& file, std::size_t bound) {
    using tindral::files::Found;
    const tindral::files::FileText read = tindral::files::readFile(file, bound);
    if (read.found == Found::Text)
        return parseJsonText(read.text, file);
    throw std::runtime_error(
        tindral::files::cannotRead(file, read.found == Found::Absent ? "No such file or directory" : read.reason));
}

} // namespace standin
