// What every service of the lounge works on, and their way to the players.
#pragma once

#include "base/Random.h"
#include "standin/model/League.h"

#include <functional>
#include <map>

namespace standin {

struct World {
    const Content& content;
    AccountStore& accounts;
    tindral::Random& random;
    std::function<void(const Account&, const Bytes&)> send;
    League& league;
    /// How many shots the clients and the referee did not agree on.
    int corrections = 0;

    /// The rooms of the content, then the room of the season that holds `now`.
    std::vector<const Room*> roomsAt(Millis now);
    /// The room of the season that holds `now`, kept from then on for the games begun in it.
    const Room& seasonRoomAt(Millis now);
    /// A room of the content, or that of the season under way now or of one before it that was asked for.
    const Room* findRoom(Id id);

    /// Changes a balance, books it under `cause` and tells the player. Not for case contents and league prizes, which
    /// the client credits.
    void pay(Account& account, Currency currency, int amount, const std::string& cause) const;
    void sendWallet(const Account& account) const;

    /// The season rooms that were asked for, by id.
    std::map<Id, Room> seasonRooms;
};

} // namespace standin
