// Plays the seeded batch of shots in one form of the table, or the computer's seeded games against itself, and fails
// unless it reaches the pinned hash.

#include "SeededShots.h"
#include "SelfPlayGame.h"

#include <cinttypes>
#include <cstdio>

namespace {

using namespace pool::seeded;

constexpr int selfPlayGames = 10;
/// The computer's choices, which every build of the game must make alike, or the journeys play other matches.
constexpr std::uint64_t pinnedSelfPlayHash = 0x82bfa19bb8fc9994;

/// Each shot that the computer chooses in a few games of either rule set, and the number of shots of each game.
std::uint64_t hashSelfPlay(int& shots) {
    Hash hash;
    for (const int ruleSet : {Rules_i::nRULES_EIGHT_BALL, Rules_i::nRULES_NINE_BALL}) {
        for (std::uint64_t seed = 0; seed < selfPlayGames; ++seed) {
            SelfPlayGame game(ruleSet, seed);
            while (!game.isOver()) {
                const BotShotResult shot = game.decide();
                for (const float value : {shot.m_vAngle, shot.m_vPower, shot.m_vSpinX, shot.m_vSpinY})
                    hash.add(value);
                game.play(shot);
            }
            hash.add(game.shots());
            shots += game.shots();
        }
    }
    return hash.value();
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view form = argc == 2 ? argv[1] : "";
    if (form != "fast" && form != "match" && form != "bots") {
        std::fputs("usage: tindral-shot-hash fast|match|bots\n", stderr);
        return 2;
    }
    const bool bots = form == "bots";
    int shots = bots ? 0 : shotCount;
    const std::uint64_t hash =
        bots ? hashSelfPlay(shots) : hashShots(form == "fast" ? Table::Form::Fast : Table::Form::Match);
    const std::uint64_t pinned = bots ? pinnedSelfPlayHash : pinnedHash;
    std::printf("%016" PRIx64 " over %d shots", hash, shots);
    if (hash != pinned)
        std::printf(", NOT the pinned %016" PRIx64, pinned);
    std::puts("");
    return hash == pinned ? 0 : 1;
}
