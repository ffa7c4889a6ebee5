import QtQuick
import Tindral

// One place of the league standings: place, avatar, name, level and score, and in the top division the week's gems.
// The row holds its place in the page; its items (`StandingsRowLook`) are made once it comes into view.
Node {
    id: row

    property string look: "StandingsRowLook"

    width: 1180
    height: 100

    Script {
        type: "ZorvenLeagueInnerRenderer"
        property string m_lookTemplate: row.look
        property string m_rankedLookTemplate: "StandingsRowLookRanked"
    }
    LayoutElement {}
}
