// Copies every line of the engine log of this run into a file of the data folder, which the share sheet can send.
#pragma once

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "files/KeptFile.h"

#include <filesystem>

namespace quorvel {

class MobileLogSender : public Component {
public:
    static constexpr std::string_view fileName = "tindral-log.txt";
    /// Far more than a developer's run writes; past it, lines are dropped and that is said once.
    static constexpr std::size_t MaxFileBytes = 64 << 20;

    /// One entry: "yyyy-MM-dd HH:mm:ss [Log] text".
    static std::string entryOf(std::int64_t utcMillis, tindral::LogLevel level, std::string_view text);

    void HandleLog(tindral::LogLevel level, const std::string& text) const;
    void SendLogFile();

    const std::filesystem::path& path() const { return logFilePath; }

protected:
    void bind(Binder& scene) override;
    void onWake() override;

private:
    static tindral::files::KeptFile logFile(const std::filesystem::path& path);

    std::filesystem::path logFilePath;
};

} // namespace quorvel
