#pragma once

#include "driver/Options.h"

#include <fstream>

namespace drive {

/// A script, read a line at a time so that one on standard input can be a dialogue.
class Journey {
public:
    /// "-" is standard input. Throws `UsageError`.
    explicit Journey(std::string file);

    /// Applies the `options` and `config` lines at the top.
    void readHeader(Options& options);
    bool mayTakePictures() const;
    /// Plays the rest. False, having said why, when it failed.
    bool play(const Options& options);

private:
    bool advance();

    std::string m_file;
    std::ifstream m_stream;
    std::string m_line;
    int m_lineNumber = 0;
};

} // namespace drive
