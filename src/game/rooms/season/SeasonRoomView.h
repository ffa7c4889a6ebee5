#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

/// A season's panel: its title, a clock, a bar between two levels and a badge. It starts with sample values.
class SeasonRoomView : public Component {
public:
    void SetTitle(std::string_view title);
    void SetClockDisplay(std::string_view time);
    void SetNotificationText(std::string_view text);
    void ShowNotification(bool shown);
    void SetProgress(int min, float max);

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    Ref<Text> m_title;
    Ref<Text> m_clockDisplay;
    Ref<Text> m_levelMin;
    Ref<Text> m_levelMax;
    Ref<Text> m_notificationText;
    Ref<Image> m_progressBar;
    Ref<SceneObject> m_breadcrumbs;
};

} // namespace quorvel
