/*
 * Keeps the client's picture of the league in step with the lounge and republishes it through the
 * class's static events. Hub messages come in through the handlers that the constructor registers:
 * login and league info set the division, name and cycle, the division list fills the table that
 * they are looked up in, and the leaderboard answers replace the current board. Requests run in a
 * loop: requestStandings starts a wait, an answer or a failure ends it through scheduleRefresh,
 * and process asks again once the data is old or the wait too long. Between answers, match results
 * and gold totals are applied to the player's own row locally.
 */
#include "game/leagues/model/LeagueManager.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "game/leagues/model/LeaderboardText.h"
#include "game/model/cues/CueCase.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/leagues/LeagueQueries.h"
#include "game/model/leagues/ZLDivision.h"
#include "game/model/player/UserProfile.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/Saturating.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"

#include <algorithm>

namespace quorvel {
namespace {

using Hub = MessagePropegator2;

// Five minutes, counted from the last answer or reported failure and not from the last request.
constexpr std::int64_t refreshPeriodMs = 300'000;
// An answer to the standings that has not come by then is taken as lost.
constexpr double standingsWaitSeconds = 30;
// Up to here the score is the total gold won, and from here on it grows by each match: this division takes both.
constexpr int firstMasterDivision = idOf(ZLDivision::MasterI);
// Packed into the data string of a row made locally, whatever avatar the profile has.
constexpr std::int64_t ownRowAvatarID = 1;

std::vector<LeaderboardEntry> rowsOf(const std::vector<LeagueStandingRecord>& standings) {
    std::vector<LeaderboardEntry> rows;
    rows.reserve(standings.size());
    for (const LeagueStandingRecord& standing : standings)
        rows.emplace_back(standing.rank, standing.userID, standing.score, standing.dataString);
    return rows;
}

void logPromotionOffers(const std::vector<ShopOfferRecord>& offers) {
    QuorvelLogger::Log("PromotionOffers: {}", offers.size());
    for (const ShopOfferRecord& offer : offers)
        QuorvelLogger::Log("OfferID: {} store id: {}", offer.shopOfferID, offer.playStoreID);
}

} // namespace

LeagueManager& LeagueManager::getLeagueManager() {
    return instanceOf<LeagueManager>();
}

LeagueManager::LeagueManager() {
    Hub::LoungeLoginOK.add(this, &LeagueManager::loginOK);
    Hub::TotalGoldWon.add(this, &LeagueManager::updateTotalGoldWon);
    Hub::DivisionList.add(this, &LeagueManager::divisionList);
    Hub::ChallengerLeaderboardOK.add(this, &LeagueManager::challengerLeaderboardOK);
    Hub::ChallengerLeaderboardFailed.add(this, &LeagueManager::challengerLeaderboardFailed);
    Hub::MasterLeaderboardOK.add(this, &LeagueManager::masterLeaderboardOK);
    Hub::MasterLeaderboardFailed.add(this, &LeagueManager::masterLeaderboardFailed);
    Hub::TopLeaderboard.add(this, &LeagueManager::topLeaderboard);
    Hub::LeagueInfo.add(this, &LeagueManager::leagueInfo);
    Hub::PeekCueCaseContentOK.add(this, &LeagueManager::peekCueCaseOK);
    Hub::PromotionOffers.add(this, logPromotionOffers);
    relayMovements();
    // This is the division of the board that was received, not m_nCurrentDivision, so it stays
    // empty until the first standings arrive, even though the login has already named a division.
    LeagueQueries::currentDivision = [this]() -> std::optional<std::int64_t> {
        if (const Leaderboard* leaderboard = getCurrentLeaderboard())
            return leaderboard->getDivisionID();
        return std::nullopt;
    };
    LeagueQueries::freeCueCase = [this] { return getFreeCueCase(); };
}

LeagueManager::~LeagueManager() {
    // Both queries hold a lambda that captured this manager, so they must not outlive it.
    LeagueQueries::currentDivision = nullptr;
    LeagueQueries::freeCueCase = nullptr;
}

// Passes the lounge's division changes and rewards on to the static events of the same names. The
// lambdas capture nothing because those events belong to the class and not to the instance.
void LeagueManager::relayMovements() {
    Hub::DivisionDemotion.add(this, [](std::int64_t from, std::int64_t to) {
        QuorvelLogger::Log("divisionDemotion from: {} to: {}", from, to);
        DivisionDemotion(from, to);
    });
    Hub::DivisionPromotion.add(this, [](std::int64_t from, std::int64_t to) {
        QuorvelLogger::Log("divisionPromotion from: {} to: {}", from, to);
        DivisionPromotion(from, to);
    });
    Hub::DivisionPromotionReward.add(this, [](std::int64_t divisionID, int gold, int gems, std::int64_t cueCaseID) {
        QuorvelLogger::Log("divisionPromotionReward");
        DivisionPromotionReward(divisionID, gold, gems, cueCaseID);
    });
    Hub::GrandmasterDivisionReward.add(this, [](int rank, int gold, int gems, std::int64_t cueCaseID) {
        GrandmasterDivisionReward(rank, gold, gems, cueCaseID);
        QuorvelLogger::Log("rank: {} gold: {} gems: {} cue case: {}", rank, gold, gems, cueCaseID);
    });
}

void LeagueManager::process() {
    // An overdue answer is dealt with first, and the request is repeated with the same bracketed
    // choice as before. requestStandings restarts the wait, so a silent lounge is asked about
    // every 30 seconds and not every frame.
    if (m_nStandingsAskedAt && Clock::realtime() - *m_nStandingsAskedAt > standingsWaitSeconds) {
        QuorvelLogger::Log("no answer to the leaderboard of division {}: asking again", m_nCurrentDivision);
        requestStandings(m_bStandingsBracketed);
        return;
    }
    // With an answer at 1,000,000 ms, the first frame after 1,300,000 ms asks again. An empty
    // timestamp means that nothing has been answered yet or that a request is already under way.
    if (!m_nLeaderboardTimestamp || Clock::utcMillis() - *m_nLeaderboardTimestamp <= refreshPeriodMs)
        return;
    // Cleared before asking, or every following frame would send another request until the answer
    // came.
    m_nLeaderboardTimestamp.reset();
    requestStandings(m_nCurrentDivision >= firstMasterDivision);
    QuorvelLogger::Log("getting leaderboard... {}", m_nCurrentDivision);
}

// Ends the wait for an answer and starts the refresh period. Failures come here too, so a refused
// request is repeated after the full period and not at once.
void LeagueManager::scheduleRefresh() {
    m_nLeaderboardTimestamp = Clock::utcMillis();
    m_nStandingsAskedAt.reset();
}

void LeagueManager::requestStandings(bool bracketed) {
    // Noted even if there is no communicator to send through: the wait then runs out and process
    // tries again.
    m_nStandingsAskedAt = Clock::realtime();
    m_bStandingsBracketed = bracketed;
    const auto lounge = GameEnvironment::getLoungeCommunicator();
    if (!lounge)
        return;
    if (bracketed)
        lounge->getMasterLeaderboard(m_nCurrentDivision, m_nLeagueCycleCounter, m_nBracketCounter, nENTRIES);
    else
        lounge->getChallengerLeaderboard(m_nCurrentDivision, nENTRIES);
}

void LeagueManager::loginOK(const LoginRecord& login) {
    m_nCurrentDivision = login.divisionID;
    m_cCurrentLeaderboardName = login.leaderboardName;
    m_nLeagueCycleCounter = login.leagueCycleCounter;
    QuorvelLogger::Log("division: {} leaderboard: {} cycle: {}", m_nCurrentDivision, m_cCurrentLeaderboardName,
                       m_nLeagueCycleCounter);
}

// Rebuilds the division table from scratch, which ends the life of every pointer that findDivision
// gave out before. Free cases already received are kept, since they are stored by division id.
void LeagueManager::divisionList(const DivisionListRecord& list) {
    m_nRemainingTimeOnCurrentCycle = list.remainingTimeOnCurrentCycle;
    m_nCycleLength = list.cycleLength;
    m_cDivisionList.clear();

    const auto lounge = GameEnvironment::getLoungeCommunicator();
    for (const DivisionRecord& division : list.divisions) {
        // If an id comes twice, the first record wins, and the second asks for no case contents
        // either.
        if (findDivision(division.id))
            continue;
        const LeaguePrizeRecord& prize = division.promotionReward;
        m_cDivisionList.emplace_back(division.name, division.id, division.order, division.bracketSize,
                                     division.scoreRequirement, division.prefix, division.type, prize.gold, prize.gems,
                                     prize.cueCaseID, division.quickBuyGoldFactor, division.freeCueCaseID);
        if (lounge && !CueCaseManager::getCueCaseManager().isCueCaseKnown(division.freeCueCaseID))
            lounge->peekCueCaseContents(division.freeCueCaseID);
        QuorvelLogger::Log("division id: {} name: {}", division.id, division.name);
    }
    // The leaderboard name may have arrived before the list, when the division could not be looked
    // up, so the bracket is worked out again now.
    settleCurrentDivision();
    DivisionDataUpdated(m_cDivisionList);
}

// Takes over the new division and name, then asks for its standings and for the top board of the
// cycle before. It needs the division list: for an unknown division both values are stored but
// nothing is requested.
void LeagueManager::leagueInfo(std::int64_t divisionID, const std::string& leaderboardName) {
    m_cCurrentLeaderboardName = leaderboardName;
    m_nCurrentDivision = divisionID;
    const Division* division = settleCurrentDivision();
    if (!division)
        return;

    requestStandings(division->isBracketed());
    // The top board is that of the finished cycle: in cycle 12 it asks for cycle 11. The counter
    // comes from the login.
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->getTopLeaderboard(addSaturating(m_nLeagueCycleCounter, -1), nENTRIES);
}

// Null if the id is not in the list. The pointer leads into m_cDivisionList and holds only until
// the next division list.
const Division* LeagueManager::findDivision(std::int64_t id) const {
    const auto found = std::ranges::find(m_cDivisionList, id, &Division::getId);
    return found == m_cDivisionList.end() ? nullptr : &*found;
}

// Looks the player's division up, and reads the bracket from the leaderboard's name if the division has brackets.
const Division* LeagueManager::settleCurrentDivision() {
    const Division* division = findDivision(m_nCurrentDivision);
    if (division && division->isBracketed())
        m_nBracketCounter =
            LeaderboardNameGenerator::getBracketCounterFromMasterLeaderboardName(m_cCurrentLeaderboardName);
    return division;
}

// If the player has no row in the answer, the total gold won stands in as the score, because that
// is what these divisions rank by.
void LeagueManager::challengerLeaderboardOK(std::int64_t divisionID, const Standings& standings) {
    const auto profile = UserProfileManager::getUserProfileManager().getUserProfile();
    takeStandings(divisionID, standings, profile ? profile->getTotalGoldWon() : 0);
}

// Here the score counts match results, so a player without a row starts from 0.
void LeagueManager::masterLeaderboardOK(std::int64_t divisionID, const Standings& standings) {
    takeStandings(divisionID, standings, 0);
}

void LeagueManager::challengerLeaderboardFailed(std::int64_t divisionID) {
    QuorvelLogger::Log("failed to get challenger leaderboard for division : {}", divisionID);
    scheduleRefresh();
}

void LeagueManager::masterLeaderboardFailed(std::int64_t divisionID) {
    QuorvelLogger::Log("failed to get master leaderboard for division: {}", divisionID);
    scheduleRefresh();
}

void LeagueManager::takeStandings(std::int64_t divisionID, const Standings& standings, std::int64_t ownScoreIfMissing) {
    // Done before the division is compared, so that an answer for a division the player has just
    // left also ends the wait and sets the next refresh.
    scheduleRefresh();
    if (divisionID != m_nCurrentDivision)
        return;

    m_cCurrentLeaderboard.emplace(divisionID, rowsOf(standings));
    // The lounge returns at most nENTRIES rows, so the player may be missing. The row is added
    // before the sort so that it takes its place by score.
    if (!ownRow())
        addOwnRow(ownScoreIfMissing);
    m_cCurrentLeaderboard->Sort();
    LeaderboardUpdated(*m_cCurrentLeaderboard);
}

void LeagueManager::topLeaderboard(int cycle, const Standings& standings) {
    TopLeaderboardUpdated(m_cTopLeaderboard.emplace(cycle, rowsOf(standings)));
}

// Works from the first Master division upwards and needs a board; without one the result is not
// kept here, and the next standings bring the score.
void LeagueManager::updateGameOver(int winnings, int rake) {
    if (m_nCurrentDivision < firstMasterDivision || !m_cCurrentLeaderboard)
        return;

    // Widened before subtracting: winnings of -2,000,000,000 with a rake of 200,000,000 give
    // -2,200,000,000, which an int cannot hold.
    const std::int64_t net = std::int64_t{winnings} - rake;
    if (LeaderboardEntry* row = ownRow())
        row->setScore(addSaturating(row->getScore(), net));
    else
        addOwnRow(net);
    m_cCurrentLeaderboard->Sort();
    LeaderboardUpdated(*m_cCurrentLeaderboard);
}

// Sets the score outright where updateGameOver adds to it, because the message carries the whole
// total: a row at 500 becomes 650 when the total is 650.
void LeagueManager::updateTotalGoldWon(std::int64_t totalGoldWon) {
    if (m_nCurrentDivision > firstMasterDivision || !m_cCurrentLeaderboard)
        return;

    if (LeaderboardEntry* row = ownRow()) {
        row->setScore(totalGoldWon);
        m_cCurrentLeaderboard->Sort();
    } else {
        addOwnRow(totalGoldWon);
    }
    LeaderboardUpdated(*m_cCurrentLeaderboard);
}

// Null if the player is not on the board. There must be a board: value() throws on an empty
// optional, so callers check or fill it first.
LeaderboardEntry* LeagueManager::ownRow() {
    return m_cCurrentLeaderboard.value().findEntry(UserProfileManager::getUserProfileManager().getUserProfileID());
}

void LeagueManager::addOwnRow(std::int64_t score) {
    UserProfileManager& profiles = UserProfileManager::getUserProfileManager();
    const auto profile = profiles.getUserProfile();
    // Without a profile the row gets an empty name but still carries the profile id, by which
    // ownRow finds it again.
    const std::string data = LeaderboardDataStringUtil::pack(ownRowAvatarID, profile ? profile->getDisplayName() : "");
    m_cCurrentLeaderboard.value().addEntry({0, profiles.getUserProfileID(), score, data});
}

void LeagueManager::peekCueCaseOK(const PeekedCueCaseRecord& contents) {
    const auto division = std::ranges::find(m_cDivisionList, contents.cueCaseID, &Division::getFreeCueCaseID);
    // The first contents received for a division stay. Entries are neither replaced nor erased, so
    // a pointer from getFreeCueCase holds as long as the manager.
    if (division != m_cDivisionList.end())
        m_cFreeCueCases.try_emplace(division->getId(), std::make_shared<CueCase>(CueCase::from(contents)));
}

// Null until the contents for the current division have arrived, and null again after a move to a
// division whose contents have not.
const CueCase* LeagueManager::getFreeCueCase() const {
    const auto found = m_cFreeCueCases.find(m_nCurrentDivision);
    return found == m_cFreeCueCases.end() ? nullptr : found->second.get();
}

} // namespace quorvel
