import QtQuick
import Tindral

// The season's logo and clock in the top bar.
Node {
    id: header

    width: 340
    height: 100

    Script {
        property Item m_container: clocks
        property list<Item> m_seasonHeaderGroupViews: [thessamir, korvanth]

        type: "SeasonRoomHeaderView"
    }

    // Switches the clocks of all groups.
    Node { id: clocks; objectName: "SeasonClocks" }

    SeasonHeaderGroup { id: thessamir; season: 1; counting: clocks.active }
    SeasonHeaderGroup { id: korvanth; season: 2; counting: clocks.active }
}
