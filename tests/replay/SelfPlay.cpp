// Lets the computer play itself, half the games at eight-ball and half at nine-ball, and reports any that go wrong.

#include "SelfPlayGame.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

using namespace pool::seeded;

namespace {

/// Returns the number of games that failed.
int playGames(const char* name, int ruleSetId, int games) {
    int wins[2] = {};
    int shots = 0;
    int longest = 0;
    for (int seed = 0; seed < games; ++seed) {
        SelfPlayGame game(ruleSetId, static_cast<std::uint64_t>(seed));
        try {
            ++wins[game.playOut() == 0 ? 0 : 1];
        } catch (const std::runtime_error& error) {
            std::cout << name << ", seed " << seed << ", shot " << game.shots() << ": " << error.what() << std::endl;
        }
        shots += game.shots();
        longest = std::max(longest, game.shots());
    }
    const int failures = games - wins[0] - wins[1];
    std::cout << name << ": " << games << " games, won " << wins[0] << " to " << wins[1] << ", " << failures
              << " failed; " << shots << " shots, at most " << longest << " in a game" << std::endl;
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc == 2 ? std::atoi(argv[1]) : 0;
    if (games <= 0) {
        std::cerr << "usage: tindral-self-play GAMES\n";
        return 2;
    }
    int failures = playGames("eight-ball", Rules_i::nRULES_EIGHT_BALL, games - games / 2);
    failures += playGames("nine-ball", Rules_i::nRULES_NINE_BALL, games / 2);
    return failures == 0 ? 0 : 1;
}
