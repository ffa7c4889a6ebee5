/*
 * Passes a season's title, clock, levels and notification on to the scene's widgets, and fills
 * them with sample values at the start.
 */
#include "game/rooms/season/SeasonRoomView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelLocalization.h"

#include <fmt/core.h>

namespace quorvel {

REGISTER_COMPONENT(SeasonRoomView);

namespace {
constexpr int sampleLevel = 26;
constexpr float sampleTopLevel = 99;
} // namespace

void SeasonRoomView::bind(Binder& scene) {
    scene.field("m_title", m_title);
    scene.field("m_clockDisplay", m_clockDisplay);
    scene.field("m_levelMin", m_levelMin);
    scene.field("m_levelMax", m_levelMax);
    scene.field("m_notificationText", m_notificationText);
    scene.field("m_progressBar", m_progressBar);
    scene.field("m_breadcrumbs", m_breadcrumbs);
}

// A title, progress or badge state set before this runs is overwritten, while the clock and the
// notification text are left alone.
void SeasonRoomView::onStart() {
    SetTitle(QuorvelLocalization::Translate("ROOM_SEASON_EVENT", "Season Event"));
    SetProgress(sampleLevel, sampleTopLevel);
    ShowNotification(false);
}

void SeasonRoomView::SetTitle(std::string_view title) {
    m_title->setText(title);
}

void SeasonRoomView::SetClockDisplay(std::string_view time) {
    m_clockDisplay->setText(time);
}

void SeasonRoomView::SetNotificationText(std::string_view text) {
    m_notificationText->setText(text);
}

// This switches only the badge object. Its text is set separately, so SetNotificationText does not
// make it appear.
void SeasonRoomView::ShowNotification(bool shown) {
    m_breadcrumbs->setActive(shown);
}

void SeasonRoomView::SetProgress(int min, float max) {
    m_levelMin->setText(std::to_string(min));
    m_levelMax->setText(fmt::format("{}", max));
    // The fill is the share of the upper level: 26 of 99 gives about 0.26. An upper level of 0 or
    // less gives an empty bar instead of a division by zero.
    m_progressBar->setFillAmount(max > 0 ? static_cast<float>(min) / max : 0);
}

} // namespace quorvel
