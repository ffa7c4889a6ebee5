/*
 * Looks up rooms and handles changes to a player's balance. Season rooms are stored when first
 * asked for, and findRoom searches them after the rooms of the content.
 */
#include "standin/lounge/World.h"

#include "base/Clock.h"
#include "protocol/lounge/Replies.h"

namespace standin {

using namespace quorvel;

std::vector<const Room*> World::roomsAt(Millis now) {
    std::vector<const Room*> rooms;
    for (const Room& room : content.rooms)
        rooms.push_back(&room);
    rooms.push_back(&seasonRoomAt(now));
    return rooms;
}

const Room* World::findRoom(Id id) {
    if (const Room* room = content.findRoom(id))
        return room;
    // Stores the current season's room first, so that its id is found even if nobody has asked for
    // it yet.
    seasonRoomAt(tindral::Clock::utcMillis());
    const auto found = seasonRooms.find(id);
    return found == seasonRooms.end() ? nullptr : &found->second;
}

const Room& World::seasonRoomAt(Millis now) {
    Room room = content.seasons.roomAt(now);
    // A room already stored under this id is kept and the new one dropped. References into a
    // std::map survive later insertions, so rooms handed out earlier stay valid.
    return seasonRooms.try_emplace(room.id, std::move(room)).first->second;
}

void World::pay(Account& account, Currency currency, int amount, const std::string& cause) const {
    if (amount == 0)
        return;
    // What a full balance cannot take is neither booked nor announced, as the client's wallet would not take it.
    const auto paid = static_cast<std::int32_t>(account.add(currency, amount));
    account.books.book(cause, currency == Currency::Gold ? Holdings{.gold = paid} : Holdings{.gems = paid});
    send(account, reply::UpdateWallet(paid, wireId(currency)));
}

void World::sendWallet(const Account& account) const {
    send(account, reply::Wallet({{wireId(Currency::Gold), account.gold}, {wireId(Currency::Gems), account.gems}}));
}

} // namespace standin
