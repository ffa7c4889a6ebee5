/*
 * Fills `Options` from a list of arguments. `read` offers each argument to the launch options
 * first, then to the table of options that take a value, then to the plain flags, and takes what
 * is left as the script. Nothing is reset beforehand, so a later call changes only what it names,
 * and what came before a faulty argument stays applied.
 */
#include "driver/Options.h"

#include "base/Strings.h"

namespace drive {

using namespace tindral;

namespace {

// "0", "-5" and "ten" are all refused. For the frame rate this matters because `frameSeconds`
// divides by it.
template <class Number>
Number positive(std::string_view text) {
    const auto number = strings::parse<Number>(text);
    if (!number || *number <= 0)
        throw UsageError(fmt::format("'{}' is not a number above 0", text));
    return *number;
}

// "1280x720" split at 'x' gives 1280 and 720. "1280" and "1x2x3" fail on the number of parts, and
// "0x720" fails in `positive`.
std::pair<int, int> positivePair(std::string_view text, char separator) {
    const auto parts = strings::split(text, separator);
    if (parts.size() != 2)
        throw UsageError(fmt::format("'{}' is not two numbers with '{}' between them", text, separator));
    return {positive<int>(parts[0]), positive<int>(parts[1])};
}

using Value = const std::string&;
// Each entry writes its value straight into the options, so a new option with a value needs only a
// line here and one in `usage`. "--shard 2/3" sets `shard` to 2 and `shardCount` to 3.
const std::map<std::string_view, void (*)(Options&, Value)> valueOptions{
    {"--account", [](Options& options, Value value) { options.account = value; }},
    {"--deep-link", [](Options& options, Value value) { options.launch.deepLink = value; }},
    {"--follow-as", [](Options& options, Value value) { options.clientNumber = positive<int>(value); }},
    {"--fps", [](Options& options, Value value) { options.framesPerSecond = positive<int>(value); }},
    {"--gallery", [](Options& options, Value value) { options.gallery = value; }},
    {"--language", [](Options& options, Value value) { options.language = value; }},
    {"--only", [](Options& options, Value value) { options.only = value; }},
    {"--page", [](Options& options, Value value) { options.page = value; }},
    {"--row", [](Options& options, Value value) { options.row = value; }},
    {"--seed", [](Options& options, Value value) { options.seed = positive<std::uint32_t>(value); }},
    {"--shard",
     [](Options& options, Value value) { std::tie(options.shard, options.shardCount) = positivePair(value, '/'); }},
    {"--size", [](Options& options, Value value) { options.size = WindowSize::parse(value); }},
    {"--utc", [](Options& options, Value value) { options.startUtcMillis = positive<std::int64_t>(value); }},
};

} // namespace

WindowSize WindowSize::parse(std::string_view text) {
    const auto [width, height] = positivePair(text, 'x');
    return {width, height};
}

void Options::read(std::span<const std::string> arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // An option that is taken here does not get as far as the table below.
        if (launch.parseSharedOption(arguments, index))
            continue;
        const std::string& argument = arguments[index];
        if (const auto option = valueOptions.find(argument); option != valueOptions.end()) {
            // Moves on to the value, and the loop's own step then passes it. The next argument is
            // taken whatever it looks like: "--only --verbose" makes "--verbose" the pattern.
            if (++index == arguments.size())
                throw UsageError(argument + " needs a value");
            option->second(*this, arguments[index]);
        } else if (argument == "--no-pictures") {
            pictures = false;
        } else if (argument == "--verbose") {
            verbose = true;
        } else if (argument == "--help") {
            help = true;
        } else if (argument.starts_with("--")) {
            // Comes before the script's branch, or a mistyped option would be taken for a file. A
            // single "-" does not match and goes on to be the script.
            throw UsageError(fmt::format("unknown option '{}' (try --help)", argument));
        } else if (script.empty() || script == argument) {
            // The same script may be named again, as when one `Options` is read into twice; a
            // different one is refused.
            script = argument;
        } else {
            throw UsageError("only one script can be given");
        }
    }
}

std::string_view Options::usage() {
    // The defaults in brackets repeat the initial values in `Options` and have to change with
    // them. An option that is listed here but not handled in `read` or its table, such as
    // `--server`, works only if `parseSharedOption` takes it.
    return R"(Usage: tindral-drive [OPTION]... SCRIPT|-
       tindral-drive [OPTION]... --gallery DIR [--only PATTERN] [--shard I/N]
Plays the game on a stepped clock, by a script or through the pages of the gallery.

  --size WxH          the window (1280x720)
  --language NAME     the device's language (English)
  --account PRESET    new, regular (the default) or veteran
  --seed N            for all that is random (1)
  --fps N             frames in a second of game time (60)
  --utc MILLIS        the date at the start
  --page NAME         begin on a page of the gallery instead of starting the game
  --row NAME          play only that row of a journey's table
  --server HOST:PORT  use this server instead of a stand-in inside this process
  --data-dir DIR      keep the player's files here instead of in a temporary folder
  --config FILE       as for the game
  --deep-link LINK    as for the game
  --no-pictures       skip screenshots, and so need no Xvfb
  --verbose           print each command and the whole log
)";
}

} // namespace drive
