/*
 * Takes pictures of the league standings for three pairs of division and rank. Each page starts
 * with openStandings, which prepares the account and leaves the dialog open, and then scrolls on
 * from there, so a picture depends on the steps before it.
 */
#include "driver/Gallery.h"

#include <fmt/format.h>

namespace quorvel {

namespace {

/// Opens the standings from the home panel with the player at `rank` of `division`.
void openStandings(drive::Page& page, int division, int rank) {
    page.run("server preset veteran");
    page.startGame();
    // The division and rank change on a running game, so the script visits the shop and returns
    // home before it taps the header.
    page.run(
        fmt::format("server set division {}\nserver set rank {}\ntap NavShop\ntap NavHome\nseconds 1", division, rank));
    page.run("tap LeagueHeader\nwait ZorvenleagueDialog\nseconds 2");
}

} // namespace

GALLERY_PAGE(LeagueStandings) {
    openStandings(page, 7, 20);
    page.shot("own");
    page.run("drag Standings 0 500 0.4\nseconds 1");
    page.shot("header-floats");
    page.run("tap TopList\nseconds 2");
    page.shot("top");
    page.run("wheel Standings 8\nseconds 1.5");
    page.shot("podium");
}

GALLERY_PAGE(LeagueStandingsTopDivision) {
    openStandings(page, 11, 8);
    page.shot("own");
}

GALLERY_PAGE(LeagueStandingsChallenger) {
    openStandings(page, 3, 12);
    page.shot("own");
    page.run("wheel Standings 8\nseconds 1.5");
    page.shot("divisions");
}

} // namespace quorvel
