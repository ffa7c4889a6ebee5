// Reading a JSON file of the stand-in, its content or its data folder, so that no file can crash or hang it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace standin {

/// How deep a file may nest its objects and arrays: far above what any content or saved file needs, and shallow
/// enough that nothing which walks or writes what was read can run out of stack.
inline constexpr int jsonDepthLimit = 64;

/// Reads a whole JSON file. Throws std::runtime_error with one line that names the file and why, and where in it: a
/// file that is missing, cannot be opened or read (with the system's reason), is not a regular file (a directory, a
/// pipe or a device, which is never opened in a way that could block), is not JSON, nests deeper than
/// `jsonDepthLimit`, or gives one key twice in an object, which would leave only the last to be read.
nlohmann::json readJsonFile(const std::filesystem::path& file);

/// The same checks for text already read; `name` is how the message names its file.
nlohmann::json parseJsonText(std::string_view text, std::string_view name);

/// What a JSON library error says, without the library's own tag in front.
std::string_view jsonReason(const std::exception& error);

/// A JSON pointer as a message shows it: "the top" for the whole file, and a long one shortened.
std::string describePointer(const std::string& pointer);

} // namespace standin
