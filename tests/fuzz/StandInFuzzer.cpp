// Feeds arbitrary bytes to everything of the stand-in that decodes a text from outside: each file of its content and
// data folders, and the payload of a store receipt that the game sends. The first byte picks which.
#include "base/Log.h"
#include "standin/lounge/Receipt.h"
#include "standin/model/AccountStore.h"
#include "standin/model/Content.h"
#include "standin/model/League.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

namespace standin {
namespace {

namespace fs = std::filesystem;

// The position in this list is what the first input byte selects, so adding or moving a name
// changes what a saved corpus means.
constexpr std::array contentFiles{"accounts.json", "cases.json",  "cues.json",  "daily.json", "league.json",
                                  "levels.json",   "rivals.json", "rooms.json", "shop.json"};

// The stream is a temporary, closed at the end of the statement, so the text is on disk before a
// loader opens the file.
void write(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Folders {
    Folders() {
        // The process id keeps fuzzers that run side by side out of each other's folders.
        const fs::path base = fs::temp_directory_path() / fmt::format("tindral-standin-fuzz-{}", ::getpid());
        content = base / "content";
        data = base / "data";
        fs::remove_all(base);
        // Also creates the base folder, which must exist before the content is copied into it.
        fs::create_directories(data);
        fs::copy(TINDRAL_STANDIN_CONTENT, content);
        // Loaded while the copied files are still untouched; the account and league cases use this
        // content throughout.
        shipped = Content::load(content);
        for (std::size_t index = 0; index < contentFiles.size(); ++index)
            originals[index] = read(content / contentFiles[index]);
    }
    // The destructor deletes the folders, so a copy would remove them under the original.
    Folders(const Folders&) = delete;
    ~Folders() { fs::remove_all(content.parent_path()); }

    fs::path content;
    fs::path data;
    std::optional<Content> shipped;
    std::array<std::string, contentFiles.size()> originals;
};

/// Each refusal is an exception, which is what the stand-in stops its start with; anything else is a fault.
template <class Run>
void refusedOrRead(Run run) {
    // Only std::runtime_error and what derives from it counts as a refusal. A std::out_of_range,
    // for instance, is a logic error, so it escapes and ends the run as a crash.
    try {
        run();
    } catch (const std::runtime_error&) {
    }
}

} // namespace
} // namespace standin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace standin;
    // Built at the first input and kept for the later ones, so the copying happens once per
    // process.
    static Folders folders;
    tindral::Log::setConsoleLevel(tindral::LogLevel::Fault);
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    // With nine content files the divisor is 12: 0 to 8 pick a content file, 9 the accounts, 10
    // the league and 11 the receipt. A first byte of 21 gives 9.
    const std::size_t choice = bytes[0] % (contentFiles.size() + 3);
    if (choice < contentFiles.size()) {
        const fs::path file = folders.content / contentFiles[choice];
        write(file, text);
        refusedOrRead([&] { Content::load(folders.content); });
        // Reached after a refusal too, so the next input finds the other content files as they
        // were shipped.
        write(file, folders.originals[choice]);
    } else if (choice == contentFiles.size()) {
        // Clears what an earlier input left in the other data file, so that just the text under
        // test decides the outcome.
        fs::remove(folders.data / "league.json");
        write(folders.data / "accounts.json", text);
        refusedOrRead([&] {
            AccountStore accounts(folders.data);
            const League league(*folders.shipped, accounts, folders.data);
            // Accounts that were accepted must also survive being written out again.
            accounts.save();
        });
    } else if (choice == contentFiles.size() + 1) {
        fs::remove(folders.data / "accounts.json");
        write(folders.data / "league.json", text);
        refusedOrRead([&] {
            const AccountStore accounts(folders.data);
            const League league(*folders.shipped, accounts, folders.data);
        });
    } else {
        quorvel::ShopOfferRecord offer;
        offer.playStoreID = "gems";
        static_cast<void>(receiptNames(text, "T-1", offer));
    }
    return 0;
}
