#include "TestPlayer.h"

#include "simulation/math/FastMath.h"

namespace standin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr std::int64_t purse = 100'000;
constexpr int stake = 2500;
constexpr int rake = 250;
constexpr Id nineBallRoom = 7;

class Match : public StandInTest {
protected:
    void SetUp() override {
        pool::fixedpoint::FastMath::seedRandom(1);
        // Division and gold are set before the logins, so that both clients start from them;
        // expectPaid() counts from this purse.
        servers.command("set division 5");
        servers.command(fmt::format("set gold {}", purse));
        ann.logIn();
        bob.logIn();
    }

    // Both offer the same list, so they meet at its highest wager: 2500 by default, which is the
    // stake that expectPaid() assumes.
    void pair(Id room = nineBallRoom, const std::vector<int>& bets = {1000, stake}) {
        ann.send(request::RequestQuickPlay(room, bets, 301));
        bob.send(request::RequestQuickPlay(room, bets, 301));
    }

    /// Up to the break.
    void start(Id room = nineBallRoom, const std::vector<int>& bets = {1000, stake}) {
        pair(room, bets);
        first.join();
        second.join();
        pass(2);
        for (TestPlayer* player : {&first, &second})
            ASSERT_THAT(player->seen(), ElementsAre(101, 104, 105));
        ASSERT_EQ(first.players, second.players);
    }

    // The second player follows only when the first has nothing to do, and the first is then tried
    // again, until both are idle in the same round. With no seconds given the clock stands still.
    void pass(double seconds = 0) {
        wait(seconds);
        while (first.follow() || second.follow()) {
        }
    }

    TestPlayer& shooter() { return first.inTurn ? first : second; }
    TestPlayer& watcher() { return first.inTurn ? second : first; }

    void playShot() {
        // shooter() falls back to second when neither is in turn, so without this check a lost
        // turn would go unnoticed.
        ASSERT_NE(first.inTurn, second.inTurn);
        shooter().shoot();
        pass();
    }

    void playToTheEnd() {
        // A failed assertion in playShot() leaves only that method, so the loop has to ask
        // HasFailure() itself.
        for (int shots = 0; first.winner == 0 && !HasFailure(); ++shots) {
            ASSERT_LT(shots, 300);
            playShot();
        }
        ASSERT_EQ(first.winner, second.winner);
    }

    void forget() {
        first.log.clear();
        second.log.clear();
    }

    /// The winner has the pot less the rake, on both sides of the wire.
    void expectPaid(Id winner, int wager = stake, int fee = rake) {
        // With the defaults the winner stands at 100'000 + 2500 - 250 = 102'250 and the loser at
        // 97'500. Number 1 is ann and 2 is bob. A winner and a wager of 0 mean that both must
        // still have the full purse.
        int number = 1;
        for (const TestClient* client : {&ann, &bob}) {
            const std::int64_t expected = client->id == winner ? purse + wager - fee : purse - wager;
            EXPECT_EQ(client->gold, expected);
            EXPECT_EQ(get("gold", number++), expected);
        }
    }

    TestPlayer first{ann};
    TestPlayer second{bob};
};

struct Game {
    Id room;
    int wager;
    int seed;
};

class WholeGame : public Match, public testing::WithParamInterface<Game> {};

TEST_P(WholeGame, SurvivesEveryMishapAndARematchCostsNothing) {
    const auto [room, wager, seed] = GetParam();
    pool::fixedpoint::FastMath::seedRandom(seed);
    start(room, {wager});
    const bool annBroke = first.inTurn;
    EXPECT_EQ(ann.gold, purse - wager);

    watcher().slips = true;
    // Bound before the shot, because shooter() may name the other player afterwards.
    TestPlayer& breaker = shooter();
    playShot();
    EXPECT_THAT(breaker.seen(), ElementsAre(111, 116, 107));

    forget();
    TestPlayer& dawdler = shooter();
    // Nothing happens for 31 seconds and the turn is lost by the 32nd, so the limit lies between
    // the two.
    pass(31);
    EXPECT_THAT(first.seen(), IsEmpty());
    pass(1);
    EXPECT_THAT(first.seen(), ElementsAre(108, 107));
    EXPECT_FALSE(dawdler.inTurn);

    forget();
    servers.command(fmt::format("@{} cut", &dawdler == &first ? 1 : 2));
    playShot();
    pass(10);
    // Attempt 1 keeps the unconfirmed frames and sends them again, where logIn() would start a new
    // link.
    dawdler.client.connect(1);
    pass();
    EXPECT_THAT(dawdler.seen(), ElementsAre(110, 127, 107));

    playToTheEnd();
    const Id winner = first.winner;
    // The log holds the whole game, hence the superset. For a wager of 250 the winner gets 2 * 250
    // - 25 = 475 and the fee is 25.
    EXPECT_THAT(first.log, IsSupersetOf({match_reply::GameOver({winner}, 2 * wager - wager / 10, wager / 10),
                                         match_reply::WannaPlayAgain(20'000)}));
    expectPaid(winner, wager, wager / 10);

    forget();
    first.send(match_request::PlayAgain(1));
    pass(25);
    second.send(match_request::PlayAgain(1));
    pass(3);
    // 104 and 105 open the game as in start(), but without 101, as nobody joins again.
    EXPECT_THAT(second.seen(), ElementsAre(115, 104, 105));
    EXPECT_NE(first.inTurn, annBroke);
    ann.inbox.clear();
    bob.inbox.clear();
    playToTheEnd();
    EXPECT_THAT((first.winner == ann.id ? ann : bob).ids(), ElementsAre(300, 319));
    // The winner here is still that of the first game, so the sums must be unchanged whoever won
    // the rematch.
    expectPaid(winner, wager, wager / 10);
    EXPECT_EQ(get("corrections"), 1);
}

// Room 7 comes twice, so the seed is part of the name: test names in a suite must be unique, as
// Room7Seed3 and Room7Seed4 are.
INSTANTIATE_TEST_SUITE_P(Rooms, WholeGame,
                         testing::Values(Game{5, 250, 1}, Game{8, 5000, 2}, Game{nineBallRoom, 1000, 3},
                                         Game{nineBallRoom, 5000, 4}),
                         [](const auto& game) {
                             return fmt::format("Room{}Seed{}", game.param.room, game.param.seed);
                         });

TEST_F(Match, PairsAtTheHighestCommonWagerAndThenCannotBeCancelled) {
    TestClient elsewhere(servers, "a third token");
    elsewhere.logIn();
    // Shares the wager of 1000 with both others but waits in another room, so it must not be
    // matched.
    elsewhere.send(request::RequestQuickPlay(6, {250, 500, 1000}, 301));
    ann.send(request::RequestQuickPlay(nineBallRoom, {1000, 2500, 5000}, 301));
    bob.send(request::RequestQuickPlay(nineBallRoom, {1000, 2500}, 1));
    ann.send(request::CancelQuickPlay(nineBallRoom));
    EXPECT_FALSE(ann.one(reply::CancelQuickPlayResult));

    second.join();
    pass(5);
    EXPECT_THAT(first.seen(), IsEmpty());
    first.join();
    EXPECT_EQ(std::tuple(first.match.opponentID, first.match.opponentEquippedCueID, first.match.wager),
              std::tuple(bob.id, 1, 2500));
}

TEST_F(Match, TopWagerIsOnlyForACueOfTheLevelThatItsGateNames) {
    constexpr Id gatedRoom = 8;
    const std::vector<int> bets{5000, 10000, 25000};
    // Comes after ann and bob have logged in and before vera and walt do: ann is denied cue 104
    // below, while vera plays with it.
    servers.command("preset veteran");
    TestClient vera(servers, "a veteran's token");
    TestClient walt(servers, "another veteran's token");
    vera.logIn();
    walt.logIn();
    // The client reads a gate's order as the room's.
    const List<GatedWagerRecord> gate{{.level = 5, .family = -1, .cueID = -1, .rarity = -1, .order = 6}};
    const auto [time, rooms] = vera.take(reply::RoomList);
    const auto room = std::ranges::find(rooms, gatedRoom, &RoomRecord::roomID);
    // Fatal, because the iterator is dereferenced next.
    ASSERT_NE(room, rooms.end());
    EXPECT_EQ(room->wagers.back().gatedWagers, gate);
    EXPECT_THAT(room->wagers.front().gatedWagers, IsEmpty());

    // Level 1, level 2, and a cue of level 12 that belongs to somebody else.
    for (const auto& [player, cue] : {std::pair{&ann, 301}, {&vera, 201}, {&ann, 104}}) {
        player->send(request::RequestQuickPlay(gatedRoom, bets, cue));
        EXPECT_EQ(player->one(reply::QuickPlayDenied), LoungeProtocol_i::nQUICK_PLAY_FAILED_ILLEGAL_BETS);
    }
    // Nor may it play the computer there when nobody comes.
    ann.send(request::RequestQuickPlay(gatedRoom, {5000, 10000}, 301));
    // Withdraws the request for an opponent before the computer is asked for.
    ann.send(request::CancelQuickPlay(gatedRoom));
    ann.send(request::RequestBotGameStart(gatedRoom, 25000));
    EXPECT_EQ(ann.one(reply::BotGameStartDenied), LoungeProtocol_i::nBOT_GAME_DENIED_REASON_UNKNOWN_WAGER);
    ann.send(request::RequestBotGameStart(gatedRoom, 10000));
    EXPECT_EQ(std::get<0>(ann.take(reply::BotGameStartOK)), 2 * 10000 - 1000);

    vera.send(request::RequestQuickPlay(gatedRoom, bets, 104));
    walt.send(request::RequestQuickPlay(gatedRoom, bets, 205));
    EXPECT_EQ(vera.one(reply::LaunchQuickPlay).wager, 25000);
    EXPECT_EQ(walt.one(reply::LaunchQuickPlay).wager, 25000);
}

TEST_F(Match, RelaysToTheOtherPlayerOnlyAndOnlyPossibleShotsInTurn) {
    start();
    TestPlayer& player = shooter();
    TestPlayer& other = watcher();
    const ByteCountedList<AimEvent> aim{AimEvent{.m_vStopDouble1 = 1.5}};
    // 0.1 + 0.2 is not exactly 0.3 as a double, so the comparison below fails if the relay rounds
    // the value.
    ShotRecord shot{.cueBallX = -63.5, .angle = 0.01F, .visualPower = 0.1 + 0.2, .actualPower = 600, .cueID = 301};

    other.send(match_request::ShotTaken(shot));
    other.send(match_request::PackedAimEvents(aim));
    // None of these may use up the turn, or the valid shot sent last would not be relayed.
    for (const double power : {std::nan(""), -1.0, 1e9})
        player.send(match_request::ShotTaken({.actualPower = power}));
    player.send(match_request::PackedAimEvents(aim));
    player.send(match_request::CannedChat(4));
    player.send(match_request::SetCueInUse(1));
    player.send(match_request::ShotTaken(shot));
    pass();
    EXPECT_THAT(player.log, IsEmpty());
    EXPECT_THAT(other.log,
                ElementsAre(match_reply::PackedAimEvents(aim), match_reply::CannedChat(4, player.client.id),
                            match_reply::SetCueInUse({player.client.id, 1, 1}), match_reply::ShotTaken(shot)));

    // The shooter never reports.
    pass(30);
    EXPECT_THAT(player.seen(), ElementsAre(111, 116, 107));
}

TEST_F(Match, MissedBreakIsRackedAgainForTheOtherAndThreeMissedTurnsForfeit) {
    start();
    TestPlayer& idle = shooter();
    TestPlayer& other = watcher();
    pass(32);
    EXPECT_THAT(idle.seen(), ElementsAre(106, 105));
    EXPECT_TRUE(other.inTurn);
    // The missed break was the idle player's first. The four turns then fall to the other, the
    // idle, the other and the idle player, whose third miss comes while the other has only two.
    for (int turn = 0; turn < 4; ++turn)
        pass(32);
    expectPaid(other.client.id);
    EXPECT_EQ(idle.winner, other.client.id);
}

TEST_F(Match, ResumingInTheMiddleOfATurnRealignsWithTheTimeThatIsLeft) {
    start();
    playShot();
    forget();
    servers.command("@1 cut");
    pass(10);
    ann.connect(1);
    pass(1);
    // The second player was never cut off, so its table is the measure. 10 seconds away and 1
    // after the return leave 19 of a turn of 30.
    EXPECT_THAT(first.log, ElementsAre(match_reply::ResyncTableUpdate(second.rules->getTableUpdate()),
                                       match_reply::TakeShot(19'000, shooter().client.id)));
    EXPECT_THAT(second.log, IsEmpty());
}

TEST_F(Match, LeavingForfeitsAndTheWinnerHearsThatThereIsNoRematch) {
    start();
    second.send(match_request::ExitGame());
    pass();
    EXPECT_THAT(first.seen(), ElementsAre(121, 112, 113));
    expectPaid(ann.id);
    first.send(match_request::PlayAgain(1));
    pass();
    EXPECT_THAT(first.log, ElementsAre(match_reply::PlayAgainStatus(bob.id, false)));
}

TEST_F(Match, StayingAwayForfeits) {
    start();
    servers.command("@1 cut");
    // The forfeit falls in the 45th second: at 44 there is no winner yet.
    pass(44);
    EXPECT_EQ(second.winner, 0);
    pass(1);
    // ann has to be back online for her own count of gold to catch up, as expectPaid() compares
    // that too.
    ann.logIn();
    expectPaid(bob.id);
}

TEST_F(Match, OpponentWhoNeverJoinsCostsNothing) {
    pair();
    first.join();
    pass(30);
    EXPECT_THAT(first.seen(), ElementsAre(101, 114));

    bob.inbox.clear();
    pair();
    // A new login after the pairing gives up the match: the first player hears 114 at once,
    // without the 30 seconds of the first round.
    bob.logIn();
    first.join();
    pass();
    EXPECT_THAT(first.seen(), ElementsAre(101, 114));
    expectPaid(0, 0);
}

TEST_F(Match, RestartGivesTheStakesBack) {
    start();
    // The stakes were taken at the start, so both stood at 97'500 and must be back at 100'000.
    servers.command("restart");
    ann.logIn();
    bob.logIn();
    expectPaid(0, 0);
}

} // namespace
} // namespace standin
