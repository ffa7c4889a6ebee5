/*
 * Sorts offers into rows of at most four, each row holding offers of a single division range.
 */
#include "game/shop/offers/ShopBrackets.h"

#include <algorithm>
#include <utility>

namespace quorvel {

std::vector<std::vector<ShopBrackets>> bracketRows(std::vector<ShopBrackets>& brackets) {
    constexpr std::size_t rowLength = 4;
    // This reorders the caller's vector too. The offer ID settles ties here, and the stable sorts
    // below keep that order among equal minimums and equal gold amounts.
    std::ranges::stable_sort(brackets, [](const ShopBrackets& a, const ShopBrackets& b) {
        return std::pair(a.MinMax.x, a.ShopOfferId) < std::pair(b.MinMax.x, b.ShopOfferId);
    });
    std::vector<std::vector<ShopBrackets>> groups;
    for (const ShopBrackets& bracket : brackets) {
        const auto group =
            std::ranges::find_if(groups, [&](const auto& members) { return members.front().MinMax == bracket.MinMax; });
        if (group != groups.end())
            group->push_back(bracket);
        else
            groups.push_back({bracket});
    }
    std::ranges::stable_sort(groups, {}, [](const auto& members) { return members.front().MinMax.x; });

    std::vector<std::vector<ShopBrackets>> rows;
    for (auto& group : groups) {
        std::ranges::stable_sort(group, {}, &ShopBrackets::GoldAmount);
        // The last row takes what is left: a group of six gives offers 0 to 3, then 4 and 5.
        for (std::size_t first = 0; first < group.size(); first += rowLength)
            rows.emplace_back(group.begin() + static_cast<std::ptrdiff_t>(first),
                              group.begin() + static_cast<std::ptrdiff_t>(std::min(first + rowLength, group.size())));
    }
    return rows;
}

} // namespace quorvel
