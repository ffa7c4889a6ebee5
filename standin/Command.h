// One line of text by which a test bends the servers or an account to its needs.
#pragma once

#include "standin/Host.h"

#include <sstream>

namespace standin {

class Command {
public:
    Command(Host& host, std::string_view line) : m_host(host), m_words{std::string(line)} {}

    std::string run();

private:
    void cut();
    void disconnect();
    void delay();
    void drop();
    void lose();
    void renumber();
    void refuse();
    void maintenance();
    void stop() { m_host.stop(); }
    void start() { m_host.start(); }
    void restart();
    void preset() { m_host.usePreset(word()); }
    void set();
    void give();
    void givePromotion();
    void endCycle();
    void get();
    void books();
    /// Sends a reply that is well formed but absurd, or bends the next one so.
    void absurd();
    void hostile();

    void setDivision(Account& account, Id division);
    void setRank(Account& account, int rank);
    void plan(Mishap mishap);

    std::string word();
    bool hasMore();
    std::int64_t number(std::int64_t least, std::int64_t most);
    Lounge& lounge() const;
    /// The chosen player, or all; when there are none yet, the account that the next one starts as.
    std::vector<Account*> players() const;

    Host& m_host;
    std::istringstream m_words;
    Account* m_chosen = nullptr;
    std::string m_answer;
};

} // namespace standin
