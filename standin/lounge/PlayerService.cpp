/*
 * Answers requests about a player's own account and looks up the profiles of others. The
 * constructor ties each request to a handler, which checks its input, changes the account if the
 * checks pass and replies through the world. Setting the avatar and completing the tutorial send
 * no reply. A forced refusal leaves the account as it was in the handlers that look at it.
 */
#include "standin/lounge/PlayerService.h"

#include "base/Clock.h"
#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"

namespace standin {

using namespace quorvel;
using tindral::Clock;

namespace {

// The protocol names no reasons for a refused purchase of gold.
constexpr Refusal wrongPrice = 1;
constexpr Refusal tooFewGems = 2;

GameStatsRecord toWire(const GameRecord& record) {
    return {record.won, record.lost, record.winStreak, record.ballsPocketed, record.potStreak};
}

// The gold spent on cues is capped at INT32_MAX before the cast, since the account's total may
// outgrow the 32-bit field of the record.
UserProfileRecord profileOf(const Account& account) {
    return {.userProfileID = account.id,
            .displayName = account.name,
            .creatingDate = account.created,
            .lastPlayedGame = account.lastPlayed,
            .lastLoginTimestamp = account.lastLogin,
            .eightBall = toWire(account.eightBall),
            .nineBall = toWire(account.nineBall),
            .platformID = guestPlatform,
            .goldSpentLevelingUp =
                static_cast<std::int32_t>(std::min<std::int64_t>(account.goldSpentOnCues, INT32_MAX)),
            .totalGoldWon = account.goldWon,
            .avatarID = account.avatar,
            .allTimeHighestDivisionID = account.highestDivision,
            .nameChangeCounter = account.nameChanges};
}

} // namespace

PlayerService::PlayerService(World& world, Router& router) : m_world(world) {
    router.on(request::RequestUserProfile, this, &PlayerService::sendProfile);
    router.on(request::SetAvatar, this, &PlayerService::setAvatar);
    router.on(request::SetCompletedFTUE, this, &PlayerService::completeTutorial);
    router.on(request::RegisterArcadeScore, this, &PlayerService::registerArcadeScore);
    router.on(request::GetArcadeHighScore, this, &PlayerService::sendArcadeBest);
    router.on(request::BuyQuickGold, this, &PlayerService::buyGold);
    router.on(request::RequestServerTimestamp, this, &PlayerService::sendTime);
}

void PlayerService::sendProfile(const Request& request, Id player) {
    const Account* account = m_world.accounts.find(player);
    // An id without an account is sought among the league's rivals as of the present time. The
    // account is copied so that both sources end in one optional, which is empty if neither knows
    // the id.
    const std::optional<Account> owner = account ? *account : m_world.league.findRival(player, Clock::utcMillis());
    m_world.send(request.account,
                 owner && !request.forced ? reply::UserProfile(profileOf(*owner)) : reply::UserProfileFailed(player));
}

void PlayerService::setAvatar(const Request& request, Id avatar) {
    // The number of avatars is an exclusive bound: with 10 of them, ids 0 to 9 are accepted. Any
    // other id leaves the old avatar in place.
    if (avatar >= 0 && avatar < m_world.content.rivals.avatars && !request.forced)
        request.account.avatar = avatar;
}

void PlayerService::completeTutorial(const Request& request) {
    request.account.tutorialDone = true;
}

void PlayerService::registerArcadeScore(const Request& request, std::int64_t score) {
    Account& account = request.account;
    // A score equal to the record is not a new best. The reply carries the record as it stands
    // after this request, not the score that was sent.
    const bool best = score > account.arcadeBest && !request.forced;
    if (best)
        account.arcadeBest = score;
    m_world.send(account, reply::ArcadeScoreRegistered(account.arcadeBest, best));
}

void PlayerService::sendArcadeBest(const Request& request) {
    m_world.send(request.account, reply::ArcadeHighScore(request.account.arcadeBest));
}

void PlayerService::buyGold(const Request& request, int gold, int quotedGems) {
    Account& account = request.account;
    const int goldPerGem = m_world.content.division(account.division).goldPerGem;
    // The price is the gold divided by the rate, rounded up: at 100 gold a gem, 200 gold cost 199
    // / 100 + 1 = 2 gems and 201 cost 3. Gold must be positive, as the formula would still price 0
    // gold at 1 gem.
    const bool fair = gold > 0 && quotedGems == (gold - 1) / goldPerGem + 1;
    // A wrong quote is reported before a lack of gems. A refusal of 0 is false and lets the
    // purchase go on.
    if (const Refusal refusal = request.refusal(!fair ? wrongPrice : account.gems < quotedGems ? tooFewGems : 0))
        return m_world.send(account, reply::QuickBuyGoldFailed(gold, quotedGems, refusal));

    m_world.pay(account, Currency::Gems, -quotedGems, "gems for gold");
    m_world.pay(account, Currency::Gold, gold, "gems for gold");
    m_world.send(account, reply::QuickBuyGoldSuccess(gold, quotedGems));
}

void PlayerService::sendTime(const Request& request) {
    m_world.send(request.account, reply::ServerTimestamp(Clock::utcMillis()));
}

} // namespace standin
