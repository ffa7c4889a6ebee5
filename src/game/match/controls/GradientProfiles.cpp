/*
 * Computes a meter colour in two steps: it interpolates between the stops of a ramp by row, then
 * blends two neighbouring ramps by the cue's visual power.
 */
#include "game/match/controls/GradientProfiles.h"

#include "base/Geometry.h"

#include <span>

namespace quorvel::GradientProfiles {
namespace {

struct Stop {
    int row;
    int red;
    int green;
    int blue;

    Color color() const { return Color::fromBytes(red, green, blue); }
};

// The meter tells its zones by colour. Green above 102 begins the orange band, 166 ends it, and 197 begins the yellow.
constexpr Stop MinGradient[] = {{0, 210, 6, 33},     {40, 246, 29, 10},   {94, 253, 101, 27},  {95, 253, 103, 27},
                                {155, 250, 165, 35}, {156, 250, 166, 35}, {185, 247, 196, 39}, {186, 247, 197, 39},
                                {218, 243, 222, 35}, {251, 243, 222, 35}};
// Orange begins at row 120 here and yellow at row 204, against 95 and 186 in the weakest ramp and
// 177 and 236 in the strongest.
constexpr Stop MidGradient[] = {{0, 173, 3, 66},     {70, 246, 29, 8},    {119, 253, 101, 26}, {120, 253, 103, 26},
                                {173, 250, 165, 32}, {174, 250, 166, 32}, {203, 247, 196, 35}, {204, 247, 197, 35},
                                {238, 243, 222, 35}, {251, 243, 222, 35}};
constexpr Stop MaxGradient[] = {{0, 127, 0, 103},    {120, 241, 21, 9},   {130, 246, 29, 6},   {176, 245, 101, 18},
                                {177, 245, 104, 18}, {215, 245, 165, 28}, {216, 245, 166, 28}, {235, 244, 196, 33},
                                {236, 244, 198, 33}, {251, 244, 222, 37}};

Color colorOf(std::span<const Stop> ramp, int row) {
    const auto next = std::ranges::find_if(ramp.subspan(1), [row](const Stop& stop) { return stop.row >= row; });
    if (next == ramp.end())
        return ramp.back().color();
    // The search skips the first stop, so there is a stop before the one found. In MinGradient,
    // row 20 lies halfway between rows 0 and 40, which gives a red of 228.
    const Stop& last = *std::prev(next);
    return mix(last.color(), next->color(),
               static_cast<float>(row - last.row) / static_cast<float>(next->row - last.row));
}

} // namespace

Color colorAt(int row, float visualPower) {
    // The middle is 54, where both branches yield MidGradient, so the colour does not jump. A
    // power of 31.5 mixes the two weaker ramps half and half.
    constexpr float middle = (weakest + strongest) / 2;
    if (visualPower <= middle)
        return mix(colorOf(MinGradient, row), colorOf(MidGradient, row), inverseMix(weakest, middle, visualPower));
    return mix(colorOf(MidGradient, row), colorOf(MaxGradient, row), inverseMix(middle, strongest, visualPower));
}

} // namespace quorvel::GradientProfiles
