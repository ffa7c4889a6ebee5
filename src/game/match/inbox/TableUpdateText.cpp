/*
 * Writes a table or a ball as comma-separated text and reads a table back. The text has no labels,
 * so parseTableUpdate must take the fields in exactly the order getTableUpdateAsString writes
 * them, with each list preceded by its length. Fields walks the text and keeps one flag that never
 * recovers after a bad value, so a single check at the end covers all the reads.
 */
#include "game/match/inbox/TableUpdateText.h"

#include <fmt/core.h>

#include <charconv>

namespace quorvel {

using pool::logic::BallUpdate;
using pool::logic::TableUpdate;

namespace {

std::string_view flagText(bool flag) {
    return flag ? "True" : "False";
}

/// Takes values from the front of a text, and remembers whether all were sound.
class Fields {
public:
    explicit Fields(std::string_view text) : m_rest(text) {}

    bool isSound() const { return m_sound; }

    template <class Number>
    Number number() {
        const std::string_view field = next();
        Number value{};
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // The end test rejects a field that was read only in part: 12x gives 12 but stops before
        // the x, and 1.5 read as an int stops at the point.
        m_sound = m_sound && error == std::errc{} && end == field.data() + field.size();
        return value;
    }

    bool flag() {
        const std::string_view field = next();
        m_sound = m_sound && (field == flagText(true) || field == flagText(false));
        return field == flagText(true);
    }

private:
    std::string_view next() {
        const std::string_view field = m_rest.substr(0, m_rest.find(','));
        // The extra one skips the comma, and min keeps the last field, which has none, from
        // cutting past the end. On 7,8 this drops two characters, then one.
        m_rest.remove_prefix(std::min(field.size() + 1, m_rest.size()));
        return field;
    }

    std::string_view m_rest;
    bool m_sound = true;
};

BallUpdate parseBallUpdate(Fields& fields) {
    // Braces evaluate their items from left to right, which function arguments do not guarantee,
    // and these reads depend on that order.
    return {fields.number<double>(), fields.number<double>(), fields.number<int>(), fields.number<int>(),
            fields.flag()};
}

} // namespace

std::string getBallUpdateAsString(const BallUpdate& ball) {
    return fmt::format("{},{},{},{},{}", ball.m_nX, ball.m_nY, ball.m_nState, ball.m_nNumber,
                       flagText(ball.m_bMovable));
}

std::string getTableUpdateAsString(const TableUpdate& table) {
    // With no balls and no rule-specific states, a table can read 0,1,-1,False,0,2,0: the fifth
    // value is the ball count, 2 the rule set and the last 0 the number of states.
    std::string text = fmt::format("{},{},{},{},{}", table.m_nTableState, table.m_nPlayerInTurn, table.m_nWinnerIndex,
                                   flagText(table.m_bBallInHand), table.m_acBallUpdates.size());
    for (const BallUpdate& ball : table.m_acBallUpdates)
        text += "," + getBallUpdateAsString(ball);
    text += fmt::format(",{},{}", table.m_nRuleSetID, table.m_anRuleSetSpecificStates.size());
    for (const int state : table.m_anRuleSetSpecificStates)
        text += fmt::format(",{}", state);
    return text;
}

std::optional<TableUpdate> parseTableUpdate(std::string_view text) {
    Fields fields(text);
    TableUpdate table;
    table.m_nTableState = fields.number<int>();
    table.m_nPlayerInTurn = fields.number<int>();
    table.m_nWinnerIndex = fields.number<int>();
    table.m_bBallInHand = fields.flag();
    // A failed read ends the loop, so a huge count in a short text does not keep adding balls. A
    // count of zero or less adds none.
    for (int left = fields.number<int>(); left > 0 && fields.isSound(); --left)
        table.m_acBallUpdates.push_back(parseBallUpdate(fields));
    table.m_nRuleSetID = fields.number<int>();
    for (int left = fields.number<int>(); left > 0 && fields.isSound(); --left)
        table.m_anRuleSetSpecificStates.push_back(fields.number<int>());
    return fields.isSound() ? std::optional(std::move(table)) : std::nullopt;
}

} // namespace quorvel
