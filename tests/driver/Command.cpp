/*
 * Keeps the script's commands, each under the first word of its usage.
 */
#include "driver/Command.h"

namespace drive {

namespace {

// A local static is built on first use, so commands can be added by static initializers of other
// files, in whatever order these run.
std::map<std::string_view, Command>& commands() {
    static std::map<std::string_view, Command> commands;
    return commands;
}

} // namespace

const std::map<std::string_view, Command>& Command::all() {
    return commands();
}

bool Command::add(const Command& command) {
    // Keys are views into the usage text, which must therefore outlive the map, as literals do.
    if (!commands().emplace(command.usage.substr(0, command.usage.find(' ')), command).second)
        throw std::logic_error(fmt::format("there are two commands '{}'", command.usage));
    return true;
}

} // namespace drive
