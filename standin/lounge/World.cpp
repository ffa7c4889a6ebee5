#include "standin/lounge/World.h"

#include "protocol/lounge/Replies.h"

namespace standin {

using namespace quorvel;

void World::pay(Account& account, Currency currency, int amount, const std::string& cause) const {
    if (amount == 0)
        return;
    account.balance(currency) += amount;
    account.books.book(cause, currency == Currency::Gold ? Holdings{.gold = amount} : Holdings{.gems = amount});
    send(account, reply::UpdateWallet(amount, wireId(currency)));
}

void World::sendWallet(const Account& account) const {
    send(account, reply::Wallet({{wireId(Currency::Gold), account.gold}, {wireId(Currency::Gems), account.gems}}));
}

} // namespace standin
