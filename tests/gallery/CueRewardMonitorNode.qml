import QtQuick
import Tindral

// The case monitor by itself, for pages that open cases.
Node {
    Script { type: "CueRewardMonitor" }
}
