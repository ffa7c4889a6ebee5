// Writing a file of the stand-in's data folder so that a kill at any moment leaves the old one or the new one.
#pragma once

#include <filesystem>
#include <string_view>

namespace standin {

/// Replaces `file` with `text` in one step, through a draft beside it. False, having logged why, when it could not.
bool replaceFile(const std::filesystem::path& file, std::string_view text);

} // namespace standin
