import QtQuick

// A grid. With neither `columns` nor `rows`, as many columns as fit.
LayoutGroup {
    property point cellSize: "100,100"
    property int columns: 0
    property int rows: 0

    type: "CellLayout"
}
