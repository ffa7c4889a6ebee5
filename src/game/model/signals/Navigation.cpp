/*
 * Gives the names of navigation buttons, menu groups and screens from tables indexed by the enum's
 * value. The values count from 0 in order of declaration, so each table must list its names in
 * that same order: Shop is 6 and takes the seventh entry. A member inserted into an enum needs its
 * name at the same place here.
 */
#include "game/model/signals/Navigation.h"

#include "game/model/tools/EnumNames.h"

namespace quorvel {

std::string_view nameOf(NavigationButtonId id) {
    static constexpr std::string_view names[] = {
        "None",    "PlayerProfile", "Trade",       "SeasonPass", "LuckyShot", "BurgerMenu",   "Shop",
        "Friends", "Home",          "Cues",        "Event",      "Club",      "CueLegendary", "CueEpic",
        "CueRare", "CueCommon",     "CueUncommon", "CueClassic", "ShopOffer", "ShopResource", "ShopLootbox"};
    return nameAt(names, id);
}

std::string_view nameOf(NavigationGroups group) {
    static constexpr std::string_view names[] = {"None",     "HomeMenu",        "MainMenu",   "CuesMenu",
                                                 "ShopMenu", "ContentLocation", "ContentCues"};
    return nameAt(names, group);
}

std::string_view nameOf(ScreenNames screen) {
    static constexpr std::string_view names[] = {
        "None", "MainHomeScreen", "LoginScreen", "RegisterScreen", "MatchMakingScreen", "GameOverScreen", "GameScreen"};
    return nameAt(names, screen);
}

} // namespace quorvel
