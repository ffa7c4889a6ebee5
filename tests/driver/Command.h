#pragma once

#include "driver/Driver.h"

namespace drive {

/// One word of the script language. A command reports what went wrong by throwing `Failure`.
struct Command {
    std::string_view usage;
    std::string_view summary;
    void (*run)(Driver& driver, Arguments& arguments);

    /// By the first word of the usage.
    static const std::map<std::string_view, Command>& all();
    static bool add(const Command& command);
};

} // namespace drive

/// Adds a command. The body that follows has `driver` and `arguments`.
#define DRIVER_COMMAND(Name, usage, summary)                                                                           \
    static void command##Name(::drive::Driver&, ::drive::Arguments&);                                                  \
    [[maybe_unused]] static const bool addedCommand##Name = ::drive::Command::add({usage, summary, command##Name});    \
    static void command##Name([[maybe_unused]] ::drive::Driver& driver, [[maybe_unused]] ::drive::Arguments& arguments)
