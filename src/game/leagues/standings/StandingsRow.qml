import QtQuick
import Tindral

// One place of the league standings: place, avatar, name, level and score, and in the top division the week's gems.
// The row holds its place in the page; its items (a `StandingsRowLook`, or one of its kin, which its block chooses) are
// made once it comes into view.
Node {
    width: 1180
    height: 100

    Script { type: "ZorvenLeagueInnerRenderer" }
}
