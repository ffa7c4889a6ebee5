// The stand-in's content as the build installs it beside the test programs.
#pragma once

#include "standin/model/Content.h"

#include <filesystem>

namespace quorvel {

inline standin::Content standInContent() {
    const auto bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return standin::Content::load(bin / ".." / "share" / "standin");
}

} // namespace quorvel
