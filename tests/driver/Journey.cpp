#include "driver/Journey.h"

#include "base/Strings.h"
#include "driver/Driver.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace drive {

using namespace tindral;

Journey::Journey(std::string file) : m_file(std::move(file)) {
    if (m_file == "-")
        return;
    m_stream.open(m_file);
    if (!m_stream || std::filesystem::is_directory(m_file))
        throw UsageError(fmt::format("cannot read the script '{}'", m_file));
}

bool Journey::advance() {
    while (std::getline(m_stream.is_open() ? m_stream : std::cin, m_line)) {
        ++m_lineNumber;
        m_line = strings::trim(m_line);
        if (!m_line.empty() && !m_line.starts_with('#'))
            return true;
    }
    m_line.clear();
    return false;
}

void Journey::readHeader(Options& options) {
    while (advance()) {
        Arguments line(m_line);
        if (line.take("options")) {
            options.read(line.remainingTexts());
        } else if (line.take("config")) {
            const Json patch = Json::parse(line.rest(), nullptr, false);
            if (!patch.is_object())
                throw UsageError(fmt::format("{}:{}: config needs a JSON object", m_file, m_lineNumber));
            Json config = options.launch.config();
            config.merge_patch(patch);
            options.launch.setConfig(std::move(config));
        } else {
            return;
        }
    }
}

bool Journey::mayTakePictures() const {
    std::ifstream stream(m_file);
    for (std::string line; std::getline(stream, line);)
        if (strings::contains(line, "screenshot "))
            return true;
    return !m_stream.is_open();
}

bool Journey::play(const Options& options) {
    Driver driver(options);
    try {
        driver.start();
        for (bool more = !m_line.empty(); more; more = advance())
            driver.run(m_line);
        driver.finish();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}{}:{}: {}\nFAILED: {}\n", Sight().describe(), m_file, m_lineNumber, m_line, error.what());
        return false;
    }
}

} // namespace drive
