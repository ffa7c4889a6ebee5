// The records inside match messages.
#pragma once

#include "protocol/encoding/List.h"
#include "protocol/encoding/TypeTag.h"
#include "protocol/match/NineBallProtocol_i.h"
#include "simulation/rules/TableUpdate.h"

namespace quorvel {

struct BallRecord {
    std::uint8_t number = 0;
    double x = 0;
    double y = 0;
    std::uint8_t state = 0;

    void layout(auto& wire) { wire(number, x, y, state); }
};

/// A table state on the wire, which leaves out the balls' movable flags.
struct TableRecord : pool::logic::TableUpdate {
    TableRecord() = default;
    TableRecord(TableUpdate table) : TableUpdate(std::move(table)) {} // NOLINT(*-explicit-*)

    void layout(auto& wire) {
        ByteCountedList<BallRecord> balls;
        for (const pool::logic::BallUpdate& ball : m_acBallUpdates)
            balls.push_back({static_cast<std::uint8_t>(ball.m_nNumber), ball.m_nX, ball.m_nY,
                             static_cast<std::uint8_t>(ball.m_nState)});

        wire(m_nTableState, m_nPlayerInTurn, m_nWinnerIndex, m_bBallInHand, balls, m_nRuleSetID,
             m_anRuleSetSpecificStates);

        m_acBallUpdates.clear();
        for (const BallRecord& ball : balls)
            m_acBallUpdates.emplace_back(ball.x, ball.y, ball.state, ball.number);
    }
};

/// What a client's simulation of a shot came to: the winners, or else the next turn and its table.
struct OutcomeRecord {
    std::uint8_t type = NineBallProtocol_i::nOUTCOME_TYPE_CONTINUE;
    std::uint8_t nextTurnOwner = 0;
    TableRecord table{};
    ByteCountedList<std::int64_t> winnerIDs{};

    bool isGameOver() const { return type == NineBallProtocol_i::nOUTCOME_TYPE_GAME_OVER; }

    void layout(auto& wire) {
        wire(type);
        if (isGameOver())
            wire(winnerIDs);
        else
            wire(nextTurnOwner, table);
    }
    bool operator==(const OutcomeRecord&) const = default;
};

/// The visual values are those on the shooter's controls; the actual ones feed the simulation.
struct ShotRecord {
    double cueBallX = 0;
    double cueBallY = 0;
    double angle = 0;
    double visualPower = 0;
    double visualEnglishX = 0;
    double visualEnglishY = 0;
    double actualPower = 0;
    double actualEnglishX = 0;
    double actualEnglishY = 0;
    std::int64_t cueID = 0;

    void layout(auto& wire) {
        wire(cueBallX, cueBallY, angle, visualPower, visualEnglishX, visualEnglishY, actualPower, actualEnglishX,
             actualEnglishY, cueID);
    }
    bool operator==(const ShotRecord&) const = default;
};

/// A single, unpacked aim input: angle and power for a cue movement, x and y otherwise.
struct AimActionRecord {
    std::uint8_t type = 0;
    double first = 0;
    double second = 0;
    std::int64_t cueID = 0;
    std::uint8_t ballNumber = 0;

    void layout(auto& wire) {
        wire(type);
        if (type == NineBallProtocol_i::nAIM_EVENT_TYPE_CUE_MOVEMENT)
            wire(first, second, cueID);
        else if (type == NineBallProtocol_i::nAIM_EVENT_TYPE_ENGLISH)
            wire(first, second);
        else if (type == NineBallProtocol_i::nAIM_EVENT_TYPE_BALL_DRAGGED)
            wire(ballNumber, first, second);
    }
};

struct SkinRecord {
    std::int64_t clothID = 0;
    std::int64_t frameID = 0;
    std::int64_t printID = 0;
    std::int64_t cornerID = 0;
    std::int64_t pocketID = 0;
    std::int64_t floorID = 0;

    void layout(auto& wire) { wire(clothID, frameID, printID, cornerID, pocketID, floorID); }
};

/// One number for one player: time remaining, or experience gained.
struct PlayerAmountRecord {
    std::int64_t userID = 0;
    std::int32_t amount = 0;

    void layout(auto& wire) { wire(userID, amount); }
};

struct CueInUseRecord {
    std::int64_t userID = 0;
    std::int64_t cueID = 0;
    std::int32_t level = 1;

    void layout(auto& wire) {
        wire(userID, cueID);
        if (wire.nextIs(network::util::nARG_TYPE_INT))
            wire(level);
    }
};

struct BoosterStatusRecord {
    bool active = false;
    float boostFactor = 1;
    std::int64_t boostCueID = -1;

    void layout(auto& wire) {
        wire(active);
        if (active)
            wire(boostFactor, boostCueID);
    }
};

} // namespace quorvel
