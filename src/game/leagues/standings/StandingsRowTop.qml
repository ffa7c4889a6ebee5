import QtQuick
import Tindral

// A place in the top division, which also shows the gems that the place wins each week.
StandingsRow {
    look: "StandingsRowLookTop"
}
