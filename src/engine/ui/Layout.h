#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tindral {

/// A component that places or sizes objects, after the frame's late updates and only when its inputs have changed.
/// Disable it to move those objects by hand.
class LayoutRule : public Component {
public:
    /// Brings every layout up to date now.
    static void applyAll();

protected:
    void onEnable() override;
    /// True when it changed something.
    virtual bool apply() = 0;
};

/// How a child takes part in its parent's layout group.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    /// Below 0 the child keeps its own size.
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// The child's share of the spare room along a row or a column.
    float flexible = 0;

protected:
    void bind(Binder& scene) override;
};

/// Arranges the active children in sibling order. They get their anchors at the top left, and keep their pivots.
class LayoutGroup : public LayoutRule {
public:
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;

        bool operator==(const Padding&) const = default;
    };

    float spacing = 0;
    Padding padding;
    /// Where the children lie in spare room: (0, 1) is the top left, (0.5, 0.5) the middle.
    Vec2 alignment{0.5F, 0.5F};
    /// Makes the object as wide, or as high, as its children need.
    bool fitWidth = false;
    bool fitHeight = false;

    Vec2 preferredSize() const { return sizeFor(collectCells()); }

protected:
    struct Cell {
        Ref<SceneObject> object;
        Vec2 size;
        float flexible = 0;
        /// Its top left corner, measured right and down from the group's.
        Vec2 corner;

        bool operator==(const Cell&) const = default;
    };

    void bind(Binder& scene) override;
    void onEnable() override;
    bool apply() override;

    virtual Vec2 extentOf(const std::vector<Cell>& cells) const = 0;
    /// Sets the corners, and may change the sizes, within `room`.
    virtual void arrange(std::vector<Cell>& cells, Vec2 room) const = 0;

    Vec2 paddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
    /// The alignment with y down.
    Vec2 lean() const { return {alignment.x, 1 - alignment.y}; }

private:
    std::vector<Cell> collectCells() const;
    Vec2 sizeFor(const std::vector<Cell>& cells) const { return extentOf(cells) + paddingSize(); }

    std::vector<Cell> m_placed;
};

/// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    /// Gives every child the whole room across the line.
    bool stretch = false;

protected:
    explicit LinearLayout(bool horizontal)
        : m_along(horizontal ? &Vec2::x : &Vec2::y), m_across(horizontal ? &Vec2::y : &Vec2::x) {}

    void bind(Binder& scene) override;
    Vec2 extentOf(const std::vector<Cell>& cells) const override;
    void arrange(std::vector<Cell>& cells, Vec2 room) const override;

private:
    float Vec2::*m_along;
    float Vec2::*m_across;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(true) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(false) {}
};

/// Cells of one size, row by row.
class CellLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    /// With 0 for both, as many columns as fit the width.
    int columns = 0;
    int rows = 0;

protected:
    void bind(Binder& scene) override;
    Vec2 extentOf(const std::vector<Cell>& cells) const override;
    void arrange(std::vector<Cell>& cells, Vec2 room) const override;

private:
    int columnCount(int cellCount) const;
};

/// Sizes its object to the text on or below it, plus a margin. A layout group fits itself.
class SizeFitter : public LayoutRule {
public:
    bool fitWidth = true;
    bool fitHeight = false;
    Vec2 margin;

protected:
    void bind(Binder& scene) override;
    bool apply() override;
};

/// Keeps its object's width at `aspectRatio` times its height.
class AspectFitter : public LayoutRule {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    Mode mode = Mode::FitInParent;
    float aspectRatio = 1;

protected:
    void bind(Binder& scene) override;
    bool apply() override;
};

} // namespace tindral
