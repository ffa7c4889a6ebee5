/*
 * Builds the closed outline of cushions and pocket jaws from one corner jaw and one side jaw.
 * Mirrored copies of the jaws are laid counterclockwise round a table centred on the origin, and
 * each vertex is then joined to the next. That direction keeps the table on the left of the edges,
 * where their normals point.
 */
#include "simulation/table/Cushions.h"

#include "simulation/table/TableProperties_i.h"

namespace pool::logic {

CushionEdge::CushionEdge(Point2D from, Point2D to)
    : start(from),
      along(to.m_nX - from.m_nX, to.m_nY - from.m_nY),
      normal(-along.m_nY / along.getLength(), along.m_nX / along.getLength()),
      theta(-Fixed::atan2(along.m_nY, along.m_nX)) {}

Cushions::Cushions(const TableProperties_i& geometry) {
    const double halfLength = geometry.getLength() / 2;
    const double halfWidth = geometry.getWidth() / 2;

    // endX and sideY say where the pocket is: -1, 0 or 1 times the half length and the half width.
    const auto addJaw = [&](std::span<const Point2D> jaw, int endX, int sideY, bool backwards) {
        for (std::size_t i = 0; i < jaw.size(); ++i) {
            const auto [x, y] = jaw[backwards ? jaw.size() - 1 - i : i];
            m_vertices.emplace_back((endX > 0 ? -x : x) + endX * halfLength, (sideY > 0 ? -y : y) + sideY * halfWidth);
        }
    };
    const auto corner = geometry.getPocketShapeCorner();
    const auto side = geometry.getPocketShapeSide();
    // Mirroring a jaw in one axis reverses its direction, so those copies are read backwards;
    // mirroring in both axes restores it. The first corner starts at (0 - 116.5, 10.673 - 59) =
    // (-116.5, -48.327) on the eight-foot table.
    addJaw(corner, -1, -1, false);
    addJaw(side, 0, -1, false);
    addJaw(corner, 1, -1, true);
    addJaw(corner, 1, 1, false);
    addJaw(side, 0, 1, true);
    addJaw(corner, -1, 1, true);

    for (std::size_t i = 0; i < m_vertices.size(); ++i)
        m_edges.emplace_back(m_vertices[i], m_vertices[(i + 1) % m_vertices.size()]);
}

} // namespace pool::logic
