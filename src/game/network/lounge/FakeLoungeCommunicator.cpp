/*
 * Decodes each outgoing request where a real client would relay it, and raises the matching reply
 * events before sendMessage returns. Listeners therefore run inside the caller's send and may send
 * again from there. Requests that need no answer are listed by id, and the rest end in an
 * exception. Only the room progression changes between calls; the other answers are built afresh
 * from constants, the clock and the inventory.
 */
#include "game/network/lounge/FakeLoungeCommunicator.h"

#include "game/model/cues/Inventory.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "game/network/MessageRouter.h"
#include "protocol/dispatcher/DispatcherProtocol_i.h"
#include "protocol/lounge/Requests.h"

namespace quorvel {
namespace {

using Hub = MessagePropegator2;

// Ids accepted without an answer. RequestQuickPlay is among them, so an offline search finds no
// opponent and lasts until CancelQuickPlay, which is answered with true.
constexpr std::array ignoredRequests{
    request::BotGameCompleted.id,
    request::RequestQuickPlay.id,
    request::RequestUnlockNextRoomCueCase.id,
    request::CheatAwardGold.id,
    request::CheatAwardGems.id,
    request::CheatAwardCueCards.id,
    request::PeekShopOffer.id,
    request::SetCompletedFTUE.id,
    request::GetChallengerLeaderboard.id,
    request::GetMasterLeaderboard.id,
    request::GetTopLeaderboard.id,
    request::SetAvatar.id,
    request::BuyQuickGold.id,
    request::ClaimDailyReward.id,
    request::SetFTUEGameCompleted.id,
    request::ChangeDisplayName.id,
    request::IsDisplayNameAvailable.id,
    request::SetDiscordData.id,
    request::ValidateDiscordTournament.id,
    request::RegisterArcadeScore.id,
    request::GetArcadeHighScore.id,
};

// Carries the same id that getUserID returns, so the profile is taken for the player's own. The
// login adds game counts and gold to it; a later RequestUserProfile gets it without them.
UserProfileRecord blankProfile() {
    return {.userProfileID = FakeLoungeCommunicator::userProfileID,
            .displayName = "Guest 1",
            .externalID = "ExternalID",
            .platformID = 1,
            .allTimeHighestDivisionID = 0};
}

// The cue rows begin with 3 to 6, the same ids that logIn puts into the inventory and the card
// list. The rows are positional, so the order of the values matters.
CueStatsRecord cueStats() {
    return {.minPower = 600,
            .maxPower = 685,
            .minSpin = 0.6F,
            .maxSpin = 1,
            .minAccuracy = 1,
            .maxAccuracy = 20,
            .minTime = 20,
            .maxTime = 40,
            .minPrecision = 0,
            .maxPrecision = 1,
            .startingStats = 0.25F,
            .cues = {{3, 10, 10, 10, 10, 1, 1, 1, 1},
                     {4, 20, 20, 20, 20, 2, 2, 2, 2},
                     {5, 30, 30, 30, 30, 3, 3, 3, 3},
                     {6, 40, 40, 40, 40, 4, 4, 4, 4}}};
}

RoomRecord onlyRoom() {
    // Read once, so that the room is open for exactly 6,000,000 ms, or 100 minutes, from this
    // login.
    const std::int64_t now = GameEnvironment::CurrentTimeMillis();
    RoomRecord room{.roomID = 1,
                    .order = 1,
                    .rulesetID = 2,
                    .startTime = now,
                    .endTime = now + 6'000'000,
                    .divisionUnlockRequirement = 1};
    room.wagers = {
        {100, 1, 25, 10, {}, 1}, {200, 1, 40, 30, {}, 1}, {400, 1, 60, 70, {}, 1}, {800, 1, 100, 150, {}, 1}};
    // Step 1 asks for 1000 progression and lasts 60,000; step 4 asks for 4000 and lasts 240,000.
    // The step also serves as the reward's id, which CheatWonGame refers to.
    for (std::uint8_t step = 1; step <= 4; ++step) {
        room.rewards.push_back({.progressionRequirement = 1000 * step,
                                .lootboxID = 1,
                                .unlockCost = 1000 * step,
                                .unlockCurrencyID = 1,
                                .order = 1,
                                .duration = 60'000 * step,
                                .rarity = step,
                                .cover = step,
                                .roomRewardID = step});
    }
    return room;
}

void logIn() {
    Log::info("sendLogin");
    UserProfileRecord profile = blankProfile();
    profile.eightBall = {.gamesWon = 50, .gamesLost = 20, .winStreak = 5};
    // Set in the profile and raised again below as its own event, so that both report the same
    // total.
    profile.totalGoldWon = 100'000;

    Hub& hub = Hub::getMessagePropegator();
    // A new player's way on, through the day's rewards and into the guided match with its own cue, needs a server:
    // the player here has been through it.
    hub.loungeLoginOK({.displayName = profile.displayName, .completedFtue = true});
    Hub::UserProfile(profile);
    hub.wallet({{1, 1'000'000}, {2, 2000}});
    Hub::TotalGoldWon(profile.totalGoldWon);
    Hub::CueStats(cueStats());
    Hub::CueInventory({{3, 1, true}, {4, 3, false}, {5, 8, false}, {6, 11, true}});
    Hub::CueCardInventory({{3, 2}, {4, 4}, {5, 8}, {6, 12}});
    Hub::RoomList(0, {onlyRoom()});
}

// The answer names the level reached, so a cue at level 3 is answered with 4. A cue that the
// inventory lacks gets 1 for the level and both prices.
void levelUp(std::int64_t cueID, std::int64_t sacrificedCue) {
    CueLevelUpRecord levelUp{cueID, 1, 1, 1, sacrificedCue};
    // The prices are read before the reply is delivered, because cueLevelUpOK changes the model
    // and the cue might then quote its next upgrade.
    if (const InventoryCuePtr cue = Inventory::getInventory().findCue(cueID))
        levelUp = {cueID, cue->getLevel() + 1, cue->getUpgradeCueCardPrice(), cue->getUpgradeCueGoldPrice(),
                   sacrificedCue};
    Hub::getMessagePropegator().cueLevelUpOK(levelUp);
}

// The contents are the same for every case; only the id is the caller's. The first three values of
// each entry match those in openCase.
void peekCase(std::int64_t cueCaseID) {
    Hub::PeekCueCaseContentOK(
        {cueCaseID, 1, 3, {{1, 1, 1, 0, 1, true}, {2, 2, 2, 0, 2, true}, {3, 3, 3, 100129, 3, true}}});
}

void openCase(std::int64_t cueCaseID) {
    Hub::OpenCueCaseOK({cueCaseID, 1, 1, {{1, 1, 1, 3, true}, {2, 2, 2, 4, true}, {3, 3, 3, 5, true}}});
}

} // namespace

// The status goes last, since its listeners may log in at once, and the whole login then runs
// inside this call.
void FakeLoungeCommunicator::connectionOpen(std::int64_t profileID) {
    Hub::ConnectionOpen(profileID);
    Hub::ConnectionStatus(DispatcherProtocol_i::nCONNECT_STATUS_NEW_CONNECTION);
}

void FakeLoungeCommunicator::sendMessage(const Bytes& message) {
    MessageRouter router(message);
    router.on(request::Login, [](const auto&...) { logIn(); });
    // The requested id is ignored: asking for another player also returns the local profile.
    router.on(request::RequestUserProfile, [](std::int64_t) { Hub::UserProfile(blankProfile()); });
    router.on(request::CancelQuickPlay, [](std::int64_t) { Hub::CancelQuickPlayResult(true); });
    router.on(request::RequestBotGameStart, [](std::int64_t, std::int32_t) { Hub::BotGameStartOK(0, 0, 0); });
    router.on(request::ClaimFreeCueCase, [] { Hub::ClaimFreeCueCaseOK({1, 100'000}); });
    router.on(request::PeekCueCaseContents, peekCase);
    router.on(request::RequestOpenCueCase, openCase);
    router.on(request::RequestLevelUp, levelUp);
    // The request's own fields go straight to the event, so the two must keep the same parameter
    // types.
    router.on(request::CheatAwardCueCase, Hub::AddUnclaimedCueCase);
    router.on(request::CheatWonGame, [this](std::int64_t) {
        // Starts at 2, so the first win reports 4. The first reward, at 1000, is reached after 499
        // wins.
        nProgression += 2;
        Hub::UserRoomRewardProgression({{.roomID = 1, .roomRewardID = 1, .progression = nProgression}});
    });

    // An ignored id still counts as unhandled by the router, so the list is searched before
    // throwing.
    if (!router.wasHandled() && std::ranges::find(ignoredRequests, router.id()) == ignoredRequests.end())
        notImplemented("request " + std::to_string(router.id()));
}

void FakeLoungeCommunicator::notImplemented(const std::string& operation) {
    // As this never returns, the header's bool overrides can call it without a return statement.
    throw std::logic_error("Not implemented offline: " + operation);
}

} // namespace quorvel
