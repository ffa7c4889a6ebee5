#pragma once

#include "engine/scene/Template.h"
#include "game/match/table/VisualPoolBall.h"

namespace quorvel {

struct AddressableTable;

/// Shows the table of `TableState`: its skin, its scale on the screen and one view for each ball.
class TableView : public Component {
public:
    /// Sets the converter of `TableState` from the scene's two reference points.
    void createUnitConverter() const;
    /// Replaces the ball views by views of the present table, which stay off the screen until they are updated. It
    /// takes the views made ahead, and makes that many again over the frames after it.
    void createVisualPoolBalls();
    /// Moves every view to its ball, and shows or hides it by the ball's state.
    void updateAllVisualPoolBalls() const;
    void hideAllVisualPoolBalls() const;
    /// In the order of the table's balls.
    const std::vector<Ref<VisualPoolBall>>& balls() const { return m_acVisualPoolBalls; }

    /// Costs nothing when that skin is shown already.
    void applySkin(const AddressableTable& skin);

    /// Where a point of the table, in centimetres, lies in the world.
    Vec2 tableToWorld(double x, double y) const;
    /// Draws the cushion polygon over the table, for checking a skin against the physics.
    void addTableOutline() const;

protected:
    void bind(Binder& scene) override;

private:
    /// Makes ball views ahead, off the screen, one a frame from the next frame on, until there are enough for a table.
    Task makeSpareBalls();

    Template m_ballTemplate;
    Template m_outlineTemplate;
    VisualPoolBall::Layers m_layers;
    Ref<SceneObject> m_cPlayAreaReferencePointLeft;
    Ref<SceneObject> m_cPlayAreaReferencePointRight;
    Ref<SceneObject> m_cDebugTableOutlineRoot;
    std::vector<Ref<Image>> m_floorImages;
    std::vector<Ref<Image>> m_frameImages;
    std::vector<Ref<Image>> m_cornerPocketImages;
    std::vector<Ref<Image>> m_middlePocketImages;
    Ref<Image> m_cClothImage;

    std::vector<Ref<VisualPoolBall>> m_acVisualPoolBalls;
    std::vector<Ref<VisualPoolBall>> m_spareBalls;
    Task m_spareMaking;
};

} // namespace quorvel
