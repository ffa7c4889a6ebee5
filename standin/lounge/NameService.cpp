/*
 * Answers whether a display name is free and carries out name changes. Both handlers are
 * registered with the router in the constructor and both rely on isTaken, which searches the
 * accounts and the names of the content's rivals. The change counter in the account decides
 * whether a change costs gems.
 */
#include "standin/lounge/NameService.h"

#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"

#include <algorithm>

namespace standin {

using namespace quorvel;

namespace {

constexpr std::uint8_t changed = 1;
constexpr std::uint8_t taken = 2;
constexpr std::uint8_t tooFewGems = 3;

/// Names are compared without regard to letter case, as players read them.
std::string folded(std::string name) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which bytes of non-ASCII names may have.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

NameService::NameService(World& world, Router& router) : m_world(world) {
    router.on(request::IsDisplayNameAvailable, this, &NameService::answerAvailability);
    router.on(request::ChangeDisplayName, this, &NameService::changeName);
}

bool NameService::isTaken(const std::string& name) const {
    const std::string wanted = folded(name);
    const auto same = [&](const std::string& other) { return folded(other) == wanted; };
    return std::ranges::any_of(m_world.accounts.all(), [&](const Account& account) { return same(account.name); }) ||
           std::ranges::any_of(m_world.content.rivals.names, same);
}

void NameService::answerAvailability(const Request& request, const std::string& name) {
    m_world.send(request.account, reply::DisplayNameAlreadyTaken(name, isTaken(name)));
}

void NameService::changeName(const Request& request, const std::string& name) {
    Account& account = request.account;
    const bool paid = account.nameChanges > 0;
    // A taken name is reported before a lack of gems. With a counter of 0 the balance is not
    // looked at; with a counter of 1 and 399 gems the result is tooFewGems.
    const std::uint8_t found = isTaken(name) ? taken : paid && account.gems < changeCost ? tooFewGems : changed;
    const std::uint8_t result = request.forced != 0 ? request.forced : found;
    if (result == changed) {
        if (paid)
            m_world.pay(account, Currency::Gems, -changeCost, "rename");
        account.name = name;
        ++account.nameChanges;
    }
    m_world.send(account, reply::ChangeDisplayNameResult(result, account.nameChanges));
}

} // namespace standin
