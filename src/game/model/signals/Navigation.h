#pragma once

#include <string_view>

namespace quorvel {

/// The buttons and tabs that a signal can name as its target.
enum class NavigationButtonId {
    None,
    PlayerProfile,
    Trade,
    SeasonPass,
    LuckyShot,
    BurgerMenu,
    Shop,
    Friends,
    Home,
    Cues,
    Event,
    Club,
    CueLegendary,
    CueEpic,
    CueRare,
    CueCommon,
    CueUncommon,
    CueClassic,
    ShopOffer,
    ShopResource,
    ShopLootbox,
};

/// The menu that a navigation button or a card belongs to.
enum class NavigationGroups { None, HomeMenu, MainMenu, CuesMenu, ShopMenu, ContentLocation, ContentCues };

/// The targets of a screen change.
enum class ScreenNames {
    None,
    MainHomeScreen,
    LoginScreen,
    RegisterScreen,
    MatchMakingScreen,
    GameOverScreen,
    GameScreen,
};

/// The member's name as written above; empty for a number that is no member.
std::string_view nameOf(NavigationButtonId id);
std::string_view nameOf(NavigationGroups group);
std::string_view nameOf(ScreenNames screen);

} // namespace quorvel
