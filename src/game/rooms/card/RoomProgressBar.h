#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

struct RewardProgress;

/// A room card's bar: the progress made, behind it what the next match adds, and what a boosting cue adds to that.
class RoomProgressBar : public Component {
public:
    void show(const RewardProgress& progress);
    void showBoost(bool shown) const;

    /// Runs both fills from one share to another, enlarged and without the figure. Ends early when it is destroyed.
    Task animate(float lightFrom, float lightTo, float darkFrom, float darkTo, float seconds);

protected:
    void bind(Binder& scene) override;

private:
    void showPercent(int percent) const;
    void setEnlarged(bool enlarged) const;

    Ref<Image> currentProgressLightGreenBar;
    Ref<Image> shouldBeProgressDarkGreenBar;
    Ref<Image> m_boost_bar;
    Ref<SceneObject> barOuterShine;
    Ref<Text> progressCountInfo;
};

} // namespace quorvel
