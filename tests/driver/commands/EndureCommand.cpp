#include "driver/Command.h"

#include <fmt/format.h>

namespace drive {

/// What the driver itself gives up with, which no command may outlast.
constexpr std::string_view tooManyFaults = "too many faults";

DRIVER_COMMAND(Endure, "endure COMMAND",
               "run the command and print its failure instead of failing, as a session on a bad link may; faults that "
               "were logged still fail the journey") {
    const std::string line = arguments.rest();
    try {
        driver.run(line);
    } catch (const Failure& failure) {
        if (failure.what() == tooManyFaults)
            throw;
        fmt::print("endured: {}: {}\n", line, failure.what());
        std::fflush(stdout);
    }
}

} // namespace drive
