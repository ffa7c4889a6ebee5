#pragma once

#include "simulation/math/Rect2D.h"
#include "simulation/table/LogicalBall.h"
#include "simulation/table/NearPairs.h"
#include "simulation/table/PoolConstants_i.h"
#include "simulation/table/ShotResults.h"
#include "simulation/table/TableCallbacks.h"
#include "simulation/table/TableProperties_i.h"
#include "simulation/table/racks/BallProperties_i.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pool::logic {

class Cushions;

/// The simulated table: it strikes the cue ball, advances the balls in slices and places balls between shots.
///
/// Every peer replays a shot from the same inputs and must reach the same doubles, so the order of the steps and the
/// grouping of the arithmetic are part of the protocol.
class Table {
public:
    static constexpr std::string_view EVENT_SHOT_MADE = "shotMade";
    static constexpr std::string_view EVENT_ANIMATION_DONE = "animationDone";
    static constexpr int LOGICAL_FRAME_LENGTH = 5;

    // What respotBall does when the spot is taken.
    static constexpr int nRESPOT_RULE_RESPOT_COLLIDING_BALL = 0;
    static constexpr int nRESPOT_RULE_MOVE_RIGHT = 1;
    static constexpr int nRESPOT_RULE_MOVE_LEFT = 2;
    static constexpr int nRESPOT_RULE_FIND_BEST_FIT = 3;
    static constexpr int nRESPOT_RULE_ACCEPT_COLLISION = 4;

    /// Both forms give the same positions, states, shot results and callbacks.
    enum class Form {
        /// For a table that is drawn: balls turn, and the event queues fill.
        Match,
        /// For searches and servers: no ball orientation and no queued events.
        Fast
    };

    Table(std::shared_ptr<const TableProperties_i> tableProperties, std::shared_ptr<BallProperties_i> ballProperties,
          Form form = Form::Match);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    /// A table of the same geometry with a fresh, unracked ball set, no callbacks and default respot bounds.
    std::unique_ptr<Table> cloneTable(Form form = Form::Match) const;

    /// Power is 0 to 1000, the angle counter-clockwise from +x; spinX is side spin, positive spinY is backspin.
    void takeShot(double power, double angle, double spinX, double spinY);
    static void calculateShot(LogicalBall& ball, double power, double angle, double spinX, double spinY);
    /// Advances by one slice; false once everything is at rest.
    bool process(double seconds);
    /// Calls process() until it returns false, and returns the number of calls.
    int runToRest(double slice = PoolConstants_i::vTIME_SLICE);
    void animatorLogicalUpdate(double milliseconds);
    /// Queues the contacts gathered since the last call.
    void flushCollisionEvents();

    /// Searching also applies the pull of the pockets, and drops and settles balls.
    std::optional<Contact> findFirstCollision(double horizon);
    /// Looks only at balls of a higher number. A virtual ball changes nothing on the table.
    std::optional<Contact> findFirstCollisionBall(LogicalBall& ball, double horizon);
    void handleCollision(Contact contact);
    /// Returns whether any ball was spinning.
    bool rotateBallsAndApplyTableFriction(double seconds);

    /// Spots the ball as near to (x, y) as the respot bounds and the rule allow.
    void respotBall(LogicalBall& ball, double x, double y, int rule);
    /// The nearest free place that touches another ball; (0, 0) when there is none.
    Point2D findBestFit(const LogicalBall& ball, bool obeyRespotBounds) const;
    bool isLegalSpot(const LogicalBall& ball, Point2D spot, bool considerTableBounds) const;
    bool canBallReachPoint(const LogicalBall& ball, double x, double y,
                           std::span<const LogicalBall* const> excludeBalls) const;
    bool canBallHitBall(const LogicalBall& ballA, const LogicalBall& ballB) const;
    static double distanceSquared(double x1, double y1, double x2, double y2);

    /// Unset means the whole playing area.
    const std::optional<Rect2D>& getRespotBounds() const { return m_cRespotBounds; }
    void setRespotBounds(std::optional<Rect2D> bounds);
    /// The playing area between the cushion lines.
    const Rect2D& getCollisionBounds() const { return m_cTableCollisionBounds; }

    void setPaused(bool paused) { m_bPaused = paused; }
    // The callbacks are not owned; null unsets them.
    void setShotMadeCallback(ShotMadeCallback_i* callback) { m_cShotMadeCallback = callback; }
    void setBallEnteredPocketCallback(BallEnteredPocketCallback_i* callback) {
        m_cBallEnteredPocketCallback = callback;
    }
    void setPoolEventDispatcher(PoolEventDispatcher dispatcher);

    const TableProperties_i& getTableProperties() const { return *m_cTableProperties; }
    BallProperties_i& getBallProperties() { return *m_cBallProperties; }
    /// Indexed by ball number. The balls keep their addresses for the life of the table.
    std::vector<LogicalBall>& getBalls() { return m_cBalls; }
    const std::vector<LogicalBall>& getBalls() const { return m_cBalls; }
    /// Null for an empty ball set.
    LogicalBall* getCueBall() { return m_cBalls.empty() ? nullptr : &m_cBalls.front(); }
    const LogicalBall* getCueBall() const { return m_cBalls.empty() ? nullptr : &m_cBalls.front(); }
    /// The number of balls in play.
    int getBallsOnTable() const;
    /// The closed cushion polygon, counter-clockwise.
    const std::vector<Point2D>& getTableShape() const;
    ShotResults& getShotResults() { return m_cShotResults; }
    const ShotResults& getShotResults() const { return m_cShotResults; }
    const TableCollisionEvent& getTableCollisionEvent() const { return m_cBallBallCollision; }
    const TableCollisionEvent& getBallCusionEvent() const { return m_cBallCushionCollision; }

    PoolEventDispatcher m_cEventDispatcher;

private:
    Table(std::shared_ptr<const TableProperties_i> tableProperties, std::shared_ptr<const Cushions> cushions,
          std::shared_ptr<BallProperties_i> ballProperties, Form form);

    /// The earliest contact found so far, and the time that a better one must beat.
    struct Search {
        double horizon;
        std::optional<Contact> first;
    };

    static void searchPair(LogicalBall& ball, LogicalBall& other, Search& search);
    void searchSurroundings(LogicalBall& ball, Search& search);
    void searchCushions(LogicalBall& ball, Search& search) const;
    bool staysClearOfCushions(const LogicalBall& ball, double seconds) const;
    void pullTowardsPockets(LogicalBall& ball, double seconds);
    void settle(LogicalBall& ball);
    bool moveBalls(double seconds);
    void gather(TableCollisionEvent& pending, const Collision& collision) const;

    void spotWithinBounds(LogicalBall& ball, double x, double y) const;
    void slideClear(LogicalBall& ball, bool rightwards);
    void moveToBestFit(LogicalBall& ball);

    std::shared_ptr<const TableProperties_i> m_cTableProperties;
    std::shared_ptr<const Cushions> m_cushions;
    std::shared_ptr<BallProperties_i> m_cBallProperties;
    std::vector<LogicalBall>& m_cBalls;
    Form m_form;
    Rect2D m_cTableCollisionBounds;
    std::optional<Rect2D> m_cRespotBounds;
    ShotResults m_cShotResults;
    TableCollisionEvent m_cBallBallCollision{TableCollisionEvent::BALL_BALL_COLLISION};
    TableCollisionEvent m_cBallCushionCollision{TableCollisionEvent::BALL_CUSHION_COLLISION};
    ShotMadeCallback_i* m_cShotMadeCallback = nullptr;
    BallEnteredPocketCallback_i* m_cBallEnteredPocketCallback = nullptr;
    NearPairs m_nearPairs;
    double m_lastStamp = 0;
    bool m_bPaused = false;
};

} // namespace pool::logic
