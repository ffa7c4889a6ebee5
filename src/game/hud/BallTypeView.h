#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Animator;
class Text;
} // namespace tindral

namespace quorvel {

/// The banner that announces turns, fouls and ball groups. Its clip takes it away again.
class BallTypeView : public Component {
public:
    void Show();
    void Hide() { setActive(false); }
    void ShowTitle(std::string_view title) const { ShowTitleWithDescription(title, {}); }
    void ShowTitleWithDescription(std::string_view title, std::string_view description) const;

protected:
    void bind(Binder& scene) override;

private:
    Ref<Animator> m_animator;
    Ref<Text> m_title;
    Ref<Text> m_description;
};

} // namespace quorvel
