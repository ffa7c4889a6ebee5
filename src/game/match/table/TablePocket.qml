import QtQuick
import Tindral

// The hole of a pocket, at the edge of its parent. `place` counts along the top row and then along the bottom one.
SkinPicture {
    id: pocket

    property int place

    // The points of the picture that PocketAdjuster positions.
    pivot: [Qt.point(0, 1), Qt.point(0.5, 1), Qt.point(0.5, 1), Qt.point(0.5, 0.5), Qt.point(0.5, 0), Qt.point(1, 0)][place]
    sprite: place % 3 === 1 ? "table_1_pockets_middle" : "table_1_pockets_side"
    flipX: place % 3 === 2
    flipY: place > 2

    Script {
        type: "PocketScaler"
        property Item m_cParent: pocket.parent
        property Item m_cImage: pocket
    }
    Script {
        type: "PocketAdjuster"
        property Item m_cParentRectTransform: pocket.parent
        property Item m_cImage: pocket
        property int m_cAlignment: pocket.place
    }
}
