// Reading a JSON file of the stand-in, its content or its data folder, so that no file can crash, hang or exhaust it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace standin {

/// The largest file of the content folder: some thousand times what any of them holds.
inline constexpr std::size_t contentFileBound = std::size_t{16} << 20;

/// Reads a whole JSON file of at most `bound` bytes. Throws std::runtime_error with one line that names the file and
/// why, and where in it: a file that is missing, cannot be opened or read (with the system's reason), is not a regular
/// file (which is never opened in a way that could block), is larger than the bound (told from its size, before a byte
/// is read), is not JSON, nests too deep, or gives one key twice in an object, which would leave only the last to be
/// read.
nlohmann::json readJsonFile(const std::filesystem::path& file, std::size_t bound);

/// The same checks for text already read; `name` is how the message names its file.
nlohmann::json parseJsonText(std::string_view text, const std::filesystem::path& name);

/// What a JSON library error says, without the library's own tag in front.
std::string_view jsonReason(const std::exception& error);

/// A JSON pointer as a message shows it: "the top" for the whole file, and a long one shortened.
std::string describePointer(const std::string& pointer);

} // namespace standin
