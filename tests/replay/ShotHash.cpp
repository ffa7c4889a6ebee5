// Plays the seeded batch of shots in one form of the table, and fails unless it reaches the pinned hash.

#include "SeededShots.h"

#include <cinttypes>
#include <cstdio>

int main(int argc, char** argv) {
    using namespace pool::seeded;
    const std::string_view form = argc == 2 ? argv[1] : "";
    if (form != "fast" && form != "match") {
        std::fputs("usage: tindral-shot-hash fast|match\n", stderr);
        return 2;
    }
    const std::uint64_t hash = hashShots(form == "fast" ? Table::Form::Fast : Table::Form::Match);
    std::printf("%016" PRIx64 " over %d shots", hash, shotCount);
    if (hash != pinnedHash)
        std::printf(", NOT the pinned %016" PRIx64, pinnedHash);
    std::puts("");
    return hash == pinnedHash ? 0 : 1;
}
