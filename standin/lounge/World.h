// What every service of the lounge works on, and their way to the players.
#pragma once

#include "base/Random.h"
#include "standin/model/League.h"

#include <functional>

namespace standin {

struct World {
    const Content& content;
    AccountStore& accounts;
    tindral::Random& random;
    std::function<void(const Account&, const Bytes&)> send;
    League& league;
    /// How many shots the clients and the referee did not agree on.
    int corrections = 0;

    /// Changes a balance, books it under `cause` and tells the player. Not for case contents and league prizes, which
    /// the client credits.
    void pay(Account& account, Currency currency, int amount, const std::string& cause) const;
    void sendWallet(const Account& account) const;
};

} // namespace standin
