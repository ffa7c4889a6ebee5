// Plays one shot for each line of standard input and prints where the balls come to rest.
//
//   in:  power angle spinX spinY n x0 y0 ...    the first n balls of the eight-ball set; the rest are off the table
//   out: slices state0 x0 y0 ...

#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/Table.h"
#include "simulation/table/racks/BallProperties8Ball.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace pool::logic;

namespace {

// The numbers in front of the coordinates: power, angle, the two spins and the ball count.
constexpr std::size_t shotFields = 5;
constexpr int badInputExitCode = 2;

// An empty line gives an empty list, which spotBalls then refuses.
std::vector<double> readNumbers(const std::string& line) {
    std::vector<double> numbers;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        char* end = nullptr;
        numbers.push_back(std::strtod(word.c_str(), &end));
        // strtod stops at the first character it can't use, so "1.5x" leaves end on the x, short
        // of the end of the word.
        if (end != word.c_str() + word.size())
            throw std::invalid_argument("'" + word + "' is not a number");
    }
    return numbers;
}

// The returned span views the table's own balls, so it shows their later movement and is valid
// only while the table lives.
std::span<LogicalBall> spotBalls(Table& table, std::span<const double> numbers) {
    if (numbers.size() < shotFields)
        throw std::invalid_argument("expected power, angle, spinX, spinY and the number of balls");
    const double count = numbers[shotFields - 1];
    // Checked while still a double, so that the cast below is well defined. NaN differs from its
    // own floor, and infinity exceeds the number of balls.
    if (count != std::floor(count) || count < 1 || count > static_cast<double>(table.getBalls().size()))
        throw std::invalid_argument("the number of balls must be a whole number from 1 to 16");

    const auto balls = std::span(table.getBalls()).first(static_cast<std::size_t>(count));
    const auto coordinates = numbers.subspan(shotFields);
    // Has to come before the loop, which reads up to index 2 * i + 1 unchecked. With n = 2 the
    // line must hold exactly 5 + 4 = 9 numbers.
    if (coordinates.size() != 2 * balls.size())
        throw std::invalid_argument("expected x and y for each ball, and nothing more");
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const double x = coordinates[2 * i];
        const double y = coordinates[2 * i + 1];
        // strtod accepts "nan" and "inf" as numbers, so they get this far.
        if (!std::isfinite(x) || !std::isfinite(y))
            throw std::invalid_argument("a position is not finite");
        balls[i].spot(x, y);
    }
    return balls;
}

void replay(Table& table, const std::string& line) {
    const std::vector<double> numbers = readNumbers(line);
    // Everything that is wrong with a line is thrown from here or above, before output starts, so
    // a refused line leaves no partial result.
    const std::span<LogicalBall> balls = spotBalls(table, numbers);
    table.takeShot(numbers[0], numbers[1], numbers[2], numbers[3]);
    std::cout << table.runToRest();
    for (const LogicalBall& ball : balls)
        std::cout << ' ' << ball.getState() << ' ' << ball.getXPosition() << ' ' << ball.getYPosition();
    std::cout << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        std::cerr << "usage: tindral-replay < shots\nEach line: power angle spinX spinY n x0 y0 ...\n";
        return std::string_view(argv[1]) == "--help" ? 0 : badInputExitCode;
    }
    // Stays empty and serves as the template: each line plays on a fresh clone, so no ball carries
    // over from one shot to the next.
    const Table empty(std::make_shared<EightByFourTableProperty>(), std::make_shared<BallProperties8Ball>());
    // 17 significant digits are enough to read back exactly the same double.
    std::cout.precision(17);
    int lineNumber = 0;
    for (std::string line; std::getline(std::cin, line);) {
        ++lineNumber;
        try {
            replay(*empty.cloneTable(Table::Form::Fast), line);
        } catch (const std::invalid_argument& error) {
            // The first bad line ends the run; results of the lines before it have already been
            // written.
            std::cerr << "tindral-replay: line " << lineNumber << ": " << error.what() << '\n';
            return badInputExitCode;
        }
    }
    return 0;
}
