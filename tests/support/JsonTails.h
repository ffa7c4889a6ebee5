// What a hand-edited file can hold after a whole JSON text, for each reader of such a file to be held to the same.
#pragma once

#include <string>
#include <vector>

namespace tindral {

struct JsonTail {
    std::string name;
    /// Put after the whole text of a file that is taken without it.
    std::string tail;
    bool taken;
};

inline std::vector<JsonTail> jsonTails() {
    using namespace std::string_literals;
    return {
        {"a line break", "\n", true},
        {"spaces, tabs and line breaks", " \t\r\n \n", true},
        // The parser takes a NUL for the end of its text, and so took anything after one.
        {"a NUL", "\0"s, false},
        {"a NUL and more", "\0{\"more\": 1}"s, false},
        {"a line break, a NUL and more", "\n\0junk"s, false},
        {"more after a line break", "\njunk", false},
        {"a second value", " {}", false},
    };
}

} // namespace tindral
