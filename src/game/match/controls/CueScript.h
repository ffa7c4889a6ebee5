#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

#include <memory>

namespace pool::logic {
class BotSearch;
class LogicalBall;
class Rules_i;
class Table;
struct TableUpdate;
} // namespace pool::logic

namespace quorvel {

class Guideline;

/// Holds the aim, turns touches on the table into it, and draws the cue and its guideline.
///
/// Angles are degrees and are not normalised. With aim a, the shot travels in table direction a + 90.
class CueScript : public Component {
public:
    enum class State { HIDDEN, OPPONENT_CONTROLS_CUE, PLAYER_CONTROLS_CUE, FTUE_TUTORIAL, FTUE_TUTORIAL_LOCKED };
    enum class ControlMethod {
        /// The cue points at the finger.
        DRAG_TO_AIM,
        /// The cue turns as far as the finger turns around the cue ball.
        DRAG_TO_CHANGE_ANGLE
    };

    /// How far the cue is drawn back at full power.
    static constexpr float vPOWER_SCALE = 200;

    State state() const { return m_cState; }
    /// Whether the local player may turn the cue.
    bool isPlayerAiming() const { return m_cState == State::PLAYER_CONTROLS_CUE || m_cState == State::FTUE_TUTORIAL; }
    void setStateHidden() { setState(State::HIDDEN); }
    void setStateOpponentControlCue() { setState(State::OPPONENT_CONTROLS_CUE); }
    void setStatePlayerControlsCue() { setState(State::PLAYER_CONTROLS_CUE); }
    void setStateFTUETutorial() { setState(State::FTUE_TUTORIAL); }
    void setStateFTUETutorialLocked() { setState(State::FTUE_TUTORIAL_LOCKED); }

    void showCue() const { setCueShown(true); }
    void hideCue() const { setCueShown(false); }
    void showGuidelines() { m_bDrawGuidelines = true; }
    void hideGuidelines() { m_bDrawGuidelines = false; }
    void updateCueGraphics(const Sprite& image) const;

    float getPower() const { return m_vPower; }
    void setPower(float power) { m_vPower = power; }
    void setSoftAngle(float softAngle) { m_vSoftAngle = softAngle; }
    /// Makes that turn part of the aim, and ends the temporary one.
    void lockSoftAngle(float softAngle) { setAngles(m_vMouseAngle + softAngle, 0); }
    void setAngles(float angle, float softAngle);
    void setOpponentPowerAndAngle(float power, float angle);
    float getFinalAngle(bool inRadians = false) const;

    /// Aims at the rule set's default target, or in the arcade at the nearest ball.
    void pointCueAtClosestLegalBall(const pool::logic::LogicalBall& cueBall, const pool::logic::Rules_i& rules);
    /// Aims as the best computer opponent would, which may move a cue ball that is in hand. It searches on a thread
    /// of its own and aims once it has found the shot (on a stepped clock, in this frame). The rules must outlive
    /// the search, which ends when the player no longer aims.
    void pointCueAtClosestLegalBall(pool::logic::Rules_i& rules);

    /// Ends a drag of the cue; the rest of it is ignored.
    static void resetUserInteracting();
    static void clearInteractingForFTUE() { resetUserInteracting(); }

    // Touches on the table, as world points.
    void beginDrag(Vec2 touch);
    void drag(Vec2 touch);
    void endDrag(Vec2 touch);
    void tap(Vec2 touch);

protected:
    void bind(Binder& scene) override;
    /// Late, so that it draws what the controller set in the same frame.
    void onLateUpdate() override;

private:
    void setState(State state);
    void setCueShown(bool shown) const;
    float touchAngle(Vec2 touch) const;
    void aimAt(const pool::logic::LogicalBall& cueBall, const pool::logic::LogicalBall* target);
    void drawCue(const pool::logic::LogicalBall& cueBall) const;
    void takeBestAim();

    Ref<Image> m_cCueImage;
    Ref<Image> m_cShadowImage;
    Ref<Guideline> m_guideline;
    ControlMethod m_cControlMethod = ControlMethod::DRAG_TO_CHANGE_ANGLE;

    State m_cState = State::HIDDEN;
    /// The committed aim, and a turn in progress on top of it.
    float m_vMouseAngle = 0;
    float m_vSoftAngle = 0;
    float m_vNewControlsStartingAngle = 0;
    float m_vPower = 0;
    bool m_bDrawGuidelines = false;
    std::shared_ptr<pool::logic::BotSearch> m_bestAim;
    pool::logic::Rules_i* m_bestAimRules = nullptr;
};

/// Passes the touches on its area to the cue.
class CueInputCaptureDispatcher : public Component, public PressListener, public DragListener {
public:
    void onBeginDrag(const PointerEvent& event) override { forward(&CueScript::beginDrag, event); }
    void onDrag(const PointerEvent& event) override { forward(&CueScript::drag, event); }
    void onEndDrag(const PointerEvent& event) override { forward(&CueScript::endDrag, event); }
    void onClick(const PointerEvent& event) override { forward(&CueScript::tap, event); }
    /// Small, so that a slight correction is not taken for a tap, which would swing the cue round.
    float dragThreshold() const override { return 5; }

protected:
    void bind(Binder& scene) override;

private:
    void forward(void (CueScript::*handler)(Vec2), const PointerEvent& event) const;

    Ref<CueScript> m_cCueScript;
};

} // namespace quorvel
