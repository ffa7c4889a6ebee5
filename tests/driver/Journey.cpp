/*
 * Reads a script and plays it through a `Driver`, one line at a time. The methods hand over
 * through `m_line`, which holds the line that was read last and is empty at the end: `readHeader`
 * stops on the first line that is not a header, and `runLines` begins with that same line. So
 * `readHeader` has to come before `play`. A table is scanned for its rows when it is opened, and
 * is read again from the top for each row played.
 */
#include "driver/Journey.h"

#include "base/Strings.h"
#include "driver/Driver.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace drive {

using namespace tindral;

namespace {

bool isHeaderLine(std::string_view line) {
    return line.starts_with("options ") || line.starts_with("config ");
}

} // namespace

Journey::Journey(std::string file) : m_file(std::move(file)) {
    // Standard input cannot be read twice, so it is not scanned for rows. The stream stays closed,
    // which tells `advance` to read `std::cin`.
    if (m_file == "-")
        return;
    m_stream.open(m_file);
    if (!m_stream || std::filesystem::is_directory(m_file))
        throw UsageError(fmt::format("cannot read the script '{}'", m_file));
    findRows();
}

bool Journey::advance() {
    while (std::getline(m_stream.is_open() ? m_stream : std::cin, m_line)) {
        // Blank lines and remarks count too, so that messages give the line's place in the file.
        ++m_lineNumber;
        m_line = strings::trim(m_line);
        if (!m_line.empty() && !m_line.starts_with('#'))
            return true;
    }
    m_line.clear();
    return false;
}

bool Journey::isRowLine() const {
    // A bare "row" counts as well, so that `findRows` can refuse it for its missing name.
    return m_line.starts_with("row ") || m_line == "row";
}

void Journey::applyHeaderLine(Options& options) const {
    Arguments line(m_line);
    if (line.take("options")) {
        options.read(line.remainingTexts());
        return;
    }
    line.take("config");
    // With exceptions off, broken JSON gives a discarded value. That is no object, so it meets the
    // same error as `[1]` does.
    const Json patch = Json::parse(line.rest(), nullptr, false);
    if (!patch.is_object())
        throw UsageError(fmt::format("{}:{}: config needs a JSON object", m_file, m_lineNumber));
    Json config = options.launch.config();
    // Nested objects are merged key by key, and a null removes its key.
    config.merge_patch(patch);
    options.launch.setConfig(std::move(config));
}

void Journey::readHeader(Options& options) {
    while (advance() && isHeaderLine(m_line))
        applyHeaderLine(options);
}

void Journey::findRows() {
    while (advance()) {
        if (isRowLine()) {
            const std::string name = strings::trim(std::string_view(m_line).substr(3));
            if (name.empty() || strings::contains(name, " "))
                throw UsageError(fmt::format("{}:{}: a row needs a name of one word", m_file, m_lineNumber));
            if (std::ranges::any_of(m_rows, [&](const Row& row) { return row.name == name; }))
                throw UsageError(fmt::format("{}:{}: a second row '{}'", m_file, m_lineNumber, name));
            m_rows.push_back({name, {}});
        } else if (!m_rows.empty() && isHeaderLine(m_line)) {
            m_rows.back().header.push_back(m_line);
        }
    }
    // Reading to the end has set the fail bit, and `seekg` does nothing until that is cleared.
    m_stream.clear();
    m_stream.seekg(0);
    m_lineNumber = 0;
}

void Journey::rewind() {
    m_stream.clear();
    m_stream.seekg(0);
    m_lineNumber = 0;
    while (advance() && isHeaderLine(m_line)) {
    }
}

bool Journey::mayTakePictures() const {
    // A stream of its own leaves the reading place of `m_stream` alone. A script on standard input
    // cannot be looked through ahead, so the answer for it is yes.
    std::ifstream stream(m_file);
    for (std::string line; std::getline(stream, line);)
        if (strings::contains(line, "screenshot ") || strings::trim(line) == "draw on")
            return true;
    return !m_stream.is_open();
}

void Journey::runLines(Driver& driver) {
    for (bool more = !m_line.empty() && !isRowLine(); more; more = advance() && !isRowLine())
        driver.run(m_line);
}

bool Journey::playRow(const Options& options, const Row& row) {
    // A copy, so that one row's header does not reach the next row.
    Options rowOptions = options;
    for (const std::string& line : row.header) {
        // `applyHeaderLine` reads `m_line`, so the stored line is put there first.
        m_line = line;
        applyHeaderLine(rowOptions);
    }
    if (!row.name.empty()) {
        // The row before has left the stream further down, and the lines above the first row are
        // played again for each row.
        rewind();
        fmt::print("row {}\n", row.name);
    }
    Driver driver(rowOptions);
    try {
        driver.start();
        runLines(driver);
        if (!row.name.empty()) {
            while (!m_line.empty() && m_line != "row " + row.name)
                advance();
            // These lines were applied before the driver was made, so they are only passed over
            // here.
            while (advance() && isHeaderLine(m_line)) {
            }
            runLines(driver);
        }
        driver.finish();
        return true;
    } catch (const std::exception& error) {
        const std::string inRow = row.name.empty() ? "" : fmt::format(" (row {})", row.name);
        fmt::print(stderr, "{}{}:{}{}: {}\nFAILED: {}\n", Sight().describe(), m_file, m_lineNumber, inRow, m_line,
                   error.what());
        return false;
    }
}

bool Journey::play(const Options& options) {
    if (m_rows.empty())
        return playRow(options, {});
    if (!options.row.empty()) {
        const auto row = std::ranges::find(m_rows, options.row, &Row::name);
        if (row == m_rows.end())
            throw UsageError(fmt::format("{} has no row '{}'", m_file, options.row));
        return playRow(options, *row);
    }
    bool passed = true;
    for (const Row& row : m_rows)
        passed = playRow(options, row) && passed;
    return passed;
}

} // namespace drive
