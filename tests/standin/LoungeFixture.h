// A player in the lounge, whose wallet the client and the server must agree on at the end of each test.
#pragma once

#include "TestClient.h"

namespace standin {

constexpr double minute = 60;
constexpr double week = 7 * 24 * 60 * minute;

class LoungeTest : public StandInTest {
protected:
    void TearDown() override {
        EXPECT_EQ(ann.gold, get("gold")) << "the client and the server count differently";
        EXPECT_EQ(ann.gems, get("gems")) << "the client and the server count differently";
    }

    /// Logs in afresh after these commands, with an empty inbox.
    void begin(std::initializer_list<const char*> commands = {}) {
        for (const char* line : commands)
            servers.command(line);
        ann.logIn();
        ann.inbox.clear();
    }

    /// Leaves in the inbox only what the result brought.
    void playComputer(Id room, int wager, bool won) {
        ann.send(request::RequestBotGameStart(room, wager));
        ann.take(reply::BotGameStartOK);
        ann.inbox.clear();
        ann.send(request::BotGameCompleted(won, -1, 5, 3, 301));
    }
};

} // namespace standin
