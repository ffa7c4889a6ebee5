#include "standin/lounge/World.h"

#include "protocol/lounge/Replies.h"

namespace standin {

using namespace quorvel;

void World::pay(Account& account, Currency currency, int amount) const {
    if (amount == 0)
        return;
    account.balance(currency) += amount;
    send(account, reply::UpdateWallet(amount, wireId(currency)));
}

void World::sendWallet(const Account& account) const {
    send(account, reply::Wallet({{wireId(Currency::Gold), account.gold}, {wireId(Currency::Gems), account.gems}}));
}

} // namespace standin
