#pragma once

#include "driver/Options.h"

#include <fstream>

namespace drive {

class Driver;

/// A script, read a line at a time so that one on standard input can be a dialogue. A script from a file may be a
/// table: each `row NAME` line begins a row that is played in a game of its own, after the lines above the first row.
class Journey {
public:
    /// "-" is standard input. Throws `UsageError`.
    explicit Journey(std::string file);

    /// Applies the `options` and `config` lines at the top.
    void readHeader(Options& options);
    bool mayTakePictures() const;
    /// Plays the rest, every row or the one that the options name. False, having said why, when it failed.
    bool play(const Options& options);

private:
    struct Row {
        std::string name;
        /// The `options` and `config` lines right after its `row` line.
        std::vector<std::string> header;
    };

    bool advance();
    bool isRowLine() const;
    void applyHeaderLine(Options& options) const;
    void findRows();
    /// Back to the first line after the header.
    void rewind();
    bool playRow(const Options& options, const Row& row);
    /// Runs lines until the next row or the end.
    void runLines(Driver& driver);

    std::string m_file;
    std::ifstream m_stream;
    std::string m_line;
    int m_lineNumber = 0;
    std::vector<Row> m_rows;
};

} // namespace drive
