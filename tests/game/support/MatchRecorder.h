// Notes each decoded match message as a line of text: "takeShot 20000 7".
#pragma once

#include "game/network/match/GameCommunicatorCallback_i.h"

#include <fmt/core.h>

namespace quorvel {

// Each override passes its own name and its arguments to note, which turns the arguments into text
// and appends one line to m_calls. Tests then compare whole lines instead of setting up an
// expectation for each call. An argument of a new record type needs its own text overload unless
// fmt can already format it.
class MatchRecorder final : public GameCommunicatorCallback_i {
public:
    // Swaps in an empty list, so each call returns just the lines noted since the one before,
    // oldest first.
    std::vector<std::string> take() { return std::exchange(m_calls, {}); }

    void gameJoined(const std::vector<Participant>& a) override { note("gameJoined", a); }
    void joinGameRejected(std::uint8_t a) override { note("joinGameRejected", a); }
    void participantUpdate(const Participant& a) override { note("participantUpdate", a); }
    void getReady(int a) override { note("getReady", a); }
    void roomBoosterStatus(bool a, float b, std::int64_t c) override { note("roomBoosterStatus", a, b, c); }
    void rackTable(std::int64_t a, int b, int c, const pool::logic::TableUpdate& d) override {
        note("rackTable", a, b, c, d);
    }
    void breakTimeout(std::int64_t a) override { note("breakTimeout", a); }
    void takeShot(int a, std::int64_t b) override { note("takeShot", a, b); }
    void takeShotTimeout(std::int64_t a) override { note("takeShotTimeout", a); }
    void shotTaken(const ShotRecord& a) override { note("shotTaken", a); }
    void updateGameTimer(std::int64_t a, int b) override { note("updateGameTimer", a, b); }
    void updateCueAction(double a, double b, std::int64_t c) override { note("updateCueAction", a, b, c); }
    void updateEnglishAction(double a, double b) override { note("updateEnglishAction", a, b); }
    void updateBallDraggedAction(double a, double b) override { note("updateBallDraggedAction", a, b); }
    // An absent event still takes its place in the line. If only the first is present, with type 1
    // and cue 5, the line is "packedAimEvents kind1:cue5 - -".
    void packedAimEvents(const std::optional<AimEvent>& a, const std::optional<AimEvent>& b,
                         const std::optional<AimEvent>& c) override {
        note("packedAimEvents", a, b, c);
    }
    void serverSimulatingOutcome() override { note("serverSimulatingOutcome"); }
    void serverSimulationOutcome(int a, const pool::logic::TableUpdate& b) override {
        note("serverSimulationOutcome", a, b);
    }
    void resyncTableUpdate(const pool::logic::TableUpdate& a) override { note("resyncTableUpdate", a); }
    void gameOver(const std::vector<std::int64_t>& a, int b, int c) override { note("gameOver", a, b, c); }
    void opponentForfit(std::int64_t a, const std::string& b, std::int16_t c, const std::string& d) override {
        note("opponentForfit", a, b, c, d);
    }
    void xpAdded(const std::vector<PlayerAmountRecord>& a) override { note("xpAdded", a); }
    void liveEventTournamentUpdate(const std::string& a, bool b, int c, int d) override {
        note("liveEventTournamentUpdate", a, b, c, d);
    }
    void wannaPlayAgain(int a) override { note("wannaPlayAgain", a); }
    void PlayAgainStatus(std::int64_t a, bool b) override { note("PlayAgainStatus", a, b); }
    void closingGameslot() override { note("closingGameslot"); }
    void cannedChat(int a, std::int64_t b) override { note("cannedChat", a, b); }
    void playerSkin(std::int64_t a, const SkinRecord& b) override { note("playerSkin", a, b); }
    void setCueInUse(std::int64_t a, std::int64_t b, int c) override { note("setCueInUse", a, b, c); }
    void applicationPause(std::int64_t a, int b) override { note("applicationPause", a, b); }
    void heartbeat() override { note("heartbeat"); }

private:
    // Fallback for whatever fmt can print: a bool becomes "true" or "false", and a std::uint8_t
    // becomes a number, not a character. The overloads below win for their own types, because a
    // non-template or more specialised match is preferred.
    static std::string text(const auto& value) { return fmt::format("{}", value); }
    // User 7 starting with cue 301 at level 2 gives "7:cue301@2".
    static std::string text(const Participant& p) {
        return fmt::format("{}:cue{}@{}", p.getUserID(), p.getStartingCueID(), p.getStartingCueLevel());
    }
    // Keeps two values of the update, so two updates that differ elsewhere give the same text.
    static std::string text(const pool::logic::TableUpdate& t) {
        return fmt::format("turn{}:rules{}", t.getPlayerInTurn(), t.getRulesetID());
    }
    static std::string text(const ShotRecord& s) {
        return fmt::format("angle{}:power{}:cue{}", s.angle, s.actualPower, s.cueID);
    }
    static std::string text(const SkinRecord& s) { return fmt::format("cloth{}:floor{}", s.clothID, s.floorID); }
    static std::string text(const PlayerAmountRecord& p) { return fmt::format("{}:{}", p.userID, p.amount); }
    static std::string text(const std::optional<AimEvent>& e) {
        return e ? fmt::format("kind{}:cue{}", e->m_nAimEventType, e->m_nCueID) : "-";
    }

    // Puts each element in brackets, using the overload for its type: amounts of 50 for user 7 and
    // 20 for user 8 give "[7:50][8:20]". An empty list gives an empty text, so note then leaves a
    // space at the end of the line, as in "xpAdded ".
    template <class T>
    static std::string text(const std::vector<T>& values) {
        std::string all;
        for (const T& value : values)
            all += "[" + text(value) + "]";
        return all;
    }

    // The fold starts from the name and adds a space and a text for each value, left to right.
    // With no values it yields the bare name, as for "heartbeat". Strings are not quoted, so one
    // that contains spaces looks like several values.
    void note(const std::string& name, const auto&... values) {
        m_calls.push_back((name + ... + (" " + text(values))));
    }

    std::vector<std::string> m_calls;
};

} // namespace quorvel
