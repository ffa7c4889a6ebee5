#include "standin/model/SavedFile.h"

#include "base/Log.h"

#include <fstream>

namespace standin {

bool replaceFile(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream out(draft);
    out << text;
    out.close();
    std::error_code error;
    if (out)
        std::filesystem::rename(draft, file, error);
    if (!out || error) {
        tindral::Log::error("Cannot write " + file.string());
        return false;
    }
    return true;
}

} // namespace standin
