/*
 * Sizes and places scene objects by rules that join a shared list when they are enabled.
 * `applyAll` drops the dead and disabled ones, then runs the rest from the back of the list, pass
 * after pass, until none reports a change or the limit is reached. Groups measure their children
 * as cells, may fit their own object to them, and then write each child's place; the fitters size
 * only their own object, from a text or an aspect ratio. What `apply` returns drives the passes,
 * so it must be true only when something was written.
 */
#include "engine/ui/Layout.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "engine/qt/Visual.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace tindral {

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(CellLayout);
REGISTER_COMPONENT(SizeFitter);
REGISTER_COMPONENT(AspectFitter);

namespace {

/// Sizes travel up and down through nested layouts, one level a pass.
constexpr int maximumPasses = 8;

struct ActiveRules {
    std::vector<Ref<LayoutRule>> list;
};

bool resize(SceneObject& object, Vec2 size) {
    if (distance(object.size(), size) < 0.01F)
        return false;
    object.setSize(size);
    return true;
}

/// Fitting leaves an object's QML anchors at work, so that a centred row stays centred as it grows.
bool fit(SceneObject& object, Vec2 size, bool width, bool height) {
    const Vec2 wanted{width ? size.x : object.width(), height ? size.y : object.height()};
    // Differences below 0.01 count as none, or rounding could keep the passes going to their
    // limit. With neither flag set, `wanted` is the present size and nothing is written.
    if (distance(object.size(), wanted) < 0.01F)
        return false;
    if (width)
        object.visual().item().setWidth(size.x);
    if (height)
        object.visual().item().setHeight(size.y);
    return true;
}

} // namespace

void LayoutRule::onEnable() {
    auto& rules = instanceOf<ActiveRules>().list;
    // A rule switched off and on again between two calls of `applyAll` is still listed, and must
    // not run twice a pass.
    if (std::ranges::count(rules, Ref(this)) == 0)
        rules.emplace_back(this);
}

void LayoutRule::applyAll() {
    auto& rules = instanceOf<ActiveRules>().list;
    std::erase_if(rules, [](const auto& rule) { return !rule || !rule->isActiveAndEnabled(); });
    bool changed = true;
    // Rules that keep undoing each other's sizes stop here after eight passes instead of hanging
    // the frame.
    for (int pass = 0; changed && pass < maximumPasses; ++pass) {
        changed = false;
        // Inner layouts were enabled last, and their sizes matter to the outer ones.
        for (std::size_t index = rules.size(); index-- > 0;)
            runLogged("layout", [&] { changed |= rules.at(index)->apply(); });
    }
}

void LayoutElement::bind(Binder& scene) {
    scene.field("ignoreLayout", ignoreLayout);
    scene.field("preferredWidth", preferredWidth);
    scene.field("preferredHeight", preferredHeight);
    scene.field("flexible", flexible);
}

void LayoutGroup::bind(Binder& scene) {
    float allSides = 0;
    scene.field("padding", allSides);
    scene.field("leftPadding", padding.left);
    scene.field("rightPadding", padding.right);
    scene.field("topPadding", padding.top);
    scene.field("bottomPadding", padding.bottom);
    scene.field("spacing", spacing);
    scene.field("alignment", alignment);
    scene.field("fitWidth", fitWidth);
    scene.field("fitHeight", fitHeight);
}

void LayoutGroup::onEnable() {
    LayoutRule::onEnable();
    // With nothing remembered, the next `apply` writes the children's places again even if the
    // cells come out as before.
    m_placed.clear();
}

std::vector<LayoutGroup::Cell> LayoutGroup::collectCells() const {
    std::vector<Cell> cells;
    for (const auto& child : object()->children()) {
        if (!child->isActiveSelf())
            continue;
        Cell cell{child, child->size()};
        if (const auto element = child->component<LayoutElement>(); element && element->isEnabled()) {
            if (element->ignoreLayout)
                continue;
            // A negative preferred size means none, so the child keeps its own; zero is a real
            // size. A disabled element counts as absent, `ignoreLayout` included.
            cell.size = {element->preferredWidth < 0 ? cell.size.x : element->preferredWidth,
                         element->preferredHeight < 0 ? cell.size.y : element->preferredHeight};
            cell.flexible = element->flexible;
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

bool LayoutGroup::apply() {
    std::vector<Cell> cells = collectCells();
    const bool resized = fit(*object(), sizeFor(cells), fitWidth, fitHeight);
    // Fitting comes first, because the room for the cells is taken from the object's new size.
    // `arrange` works inside the padding, which is added to the corners afterwards.
    arrange(cells, object()->size() - paddingSize());
    for (Cell& cell : cells)
        cell.corner += {padding.left, padding.top};
    // The comparison is with the cells last written, so a settled layout costs no writes. A change
    // of the group's own size is still reported, for the layouts around it.
    if (cells == m_placed)
        return resized;

    for (const Cell& cell : cells) {
        SceneObject& child = *cell.object;
        child.setAnchors({0, 1}, {0, 1});
        resize(child, cell.size);
        // Corners run down from the top left, positions run up, and a position is that of the
        // pivot. Corner (10, 20), size (100, 40) and pivot (0.5, 0.5) give (10, -60) + (50, 20) =
        // (60, -40).
        child.setAnchoredPosition(Vec2{cell.corner.x, -cell.corner.y - cell.size.y} + cell.size * child.pivot());
    }
    m_placed = std::move(cells);
    return true;
}

void LinearLayout::bind(Binder& scene) {
    LayoutGroup::bind(scene);
    scene.field("stretch", stretch);
}

Vec2 LinearLayout::extentOf(const std::vector<Cell>& cells) const {
    Vec2 extent;
    for (const Cell& cell : cells) {
        // `m_along` and `m_across` point to members of `Vec2`, so one code serves both directions.
        // A flexible cell adds only its spacing, which leaves its length to be shared out as spare
        // room.
        extent.*m_along += (cell.flexible > 0 ? 0 : cell.size.*m_along) + (&cell == cells.data() ? 0 : spacing);
        extent.*m_across = std::max(extent.*m_across, cell.size.*m_across);
    }
    return extent;
}

void LinearLayout::arrange(std::vector<Cell>& cells, Vec2 room) const {
    float shares = 0;
    for (const Cell& cell : cells)
        shares += cell.flexible;
    const float spare = room.*m_along - extentOf(cells).*m_along;
    float cursor = shares > 0 ? 0 : spare * lean().*m_along;
    for (Cell& cell : cells) {
        // With room 300, spacing 10, a fixed cell of 100 and flexible ones of 1 and 3, the spare
        // is 300 - 120 = 180, shared as 45 and 135; the corners are 0, 110 and 165. When the cells
        // overflow, flexible ones shrink to 0.
        if (cell.flexible > 0)
            cell.size.*m_along = std::max(spare, 0.0F) * cell.flexible / shares;
        if (stretch)
            cell.size.*m_across = room.*m_across;
        cell.corner.*m_along = cursor;
        cell.corner.*m_across = (room.*m_across - cell.size.*m_across) * lean().*m_across;
        cursor += cell.size.*m_along + spacing;
    }
}

void CellLayout::bind(Binder& scene) {
    LayoutGroup::bind(scene);
    scene.field("cellSize", cellSize);
    scene.field("columns", columns);
    scene.field("rows", rows);
}

int CellLayout::columnCount(int cellCount) const {
    if (columns > 0)
        return columns;
    if (rows > 0)
        return std::max((cellCount + rows - 1) / rows, 1);
    // The last column needs no spacing after it, hence the one added: width 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The 0.001 below keeps a quotient just under a whole
    // number from losing a column.
    const float fitting = (object()->width() - paddingSize().x + spacing) / std::max(cellSize.x + spacing, 1.0F);
    return std::max(static_cast<int>(fitting + 0.001F), 1);
}

Vec2 CellLayout::extentOf(const std::vector<Cell>& cells) const {
    const int count = static_cast<int>(cells.size());
    if (count == 0)
        return {};
    // Fewer cells than columns take up only their own width, so that alignment moves the cells
    // that are there.
    const int across = std::min(columnCount(count), count);
    const int down = (count + across - 1) / across;
    const Vec2 gap{spacing, spacing};
    return (cellSize + gap) * Vec2{static_cast<float>(across), static_cast<float>(down)} - gap;
}

void CellLayout::arrange(std::vector<Cell>& cells, Vec2 room) const {
    const int across = columnCount(static_cast<int>(cells.size()));
    const Vec2 origin = (room - extentOf(cells)) * lean();
    for (int index = 0; Cell & cell : cells) {
        const auto [row, column] = std::div(index++, across);
        cell.size = cellSize;
        cell.corner = origin + (cellSize + Vec2{spacing, spacing}) * Vec2{float(column), float(row)};
    }
}

void SizeFitter::bind(Binder& scene) {
    scene.field("fitWidth", fitWidth);
    scene.field("fitHeight", fitHeight);
    scene.field("margin", margin);
}

bool SizeFitter::apply() {
    const auto text = object()->componentInChildren<Text>();
    return text && fit(*object(), text->preferredSize() + margin, fitWidth, fitHeight);
}

void AspectFitter::bind(Binder& scene) {
    scene.field("mode", mode);
    scene.field("aspectRatio", aspectRatio);
}

bool AspectFitter::apply() {
    // Written this way round, the test also turns away NaN.
    if (!(aspectRatio > 0))
        return false;
    const bool ownSize = mode == Mode::WidthControlsHeight || mode == Mode::HeightControlsWidth;
    const Vec2 room = ownSize ? object()->size() : object()->visual().parentSize();
    const bool roomIsWider = room.x > room.y * aspectRatio;
    // For a ratio of 2 in a parent of 300 by 100, `FitInParent` goes by height and gives 200 by
    // 100; the other parent mode goes by width and gives 300 by 150, which covers it.
    const bool byHeight = ownSize ? mode == Mode::HeightControlsWidth : roomIsWider == (mode == Mode::FitInParent);
    const Vec2 size = byHeight ? Vec2{room.y * aspectRatio, room.y} : Vec2{room.x, room.x / aspectRatio};
    // When the object's own size is the source, only the dependent side is written, so the
    // controlling side stays as it was set.
    return fit(*object(), size, !ownSize || byHeight, !ownSize || !byHeight);
}

} // namespace tindral
