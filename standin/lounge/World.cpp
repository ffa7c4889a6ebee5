#include "standin/lounge/World.h"

#include "protocol/lounge/Replies.h"

namespace standin {

using namespace quorvel;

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
