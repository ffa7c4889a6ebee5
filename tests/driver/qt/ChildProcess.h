#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QProcess;

namespace drive {

/// Another run of this program, spoken to in lines over its standard input and output.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ~ChildProcess();

    void writeLine(const std::string& line);
    /// Keeps Qt's events running meanwhile, so that the stand-in can answer the child. Nothing once it has ended.
    std::optional<std::string> readLine();
    /// Closes its input and waits for its end. Whether that was a success.
    bool finish();

private:
    std::unique_ptr<QProcess> m_process;
};

} // namespace drive
