#pragma once

#include "simulation/math/Point2D.h"
#include "simulation/math/Vector2.h"

#include <vector>

namespace pool::logic {

class TableProperties_i;

/// One straight piece of cushion, with the table on its left.
struct CushionEdge {
    CushionEdge(Point2D from, Point2D to);

    Point2D start;
    /// From the start to the end.
    Vector2 along;
    /// Of unit length, pointing into the table.
    Vector2 normal;
    /// The angle that the cushion response takes: minus the direction of the edge.
    double theta;
};

/// The closed polygon of cushions and pocket jaws, worked out once and shared by a table and its clones.
class Cushions {
public:
    explicit Cushions(const TableProperties_i& geometry);

    const std::vector<Point2D>& vertices() const { return m_vertices; }
    /// Edge i starts at vertex i.
    const std::vector<CushionEdge>& edges() const { return m_edges; }

private:
    std::vector<Point2D> m_vertices;
    std::vector<CushionEdge> m_edges;
};

} // namespace pool::logic
