#include "game/model/cues/Inventory.h"
#include "game/model/player/Wallet.h"
#include "game/model/shop/ProductProvider.h"
#include "game/network/lounge/FakeLoungeCommunicator.h"
#include "game/support/TestLounge.h"
#include "support/Hex.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using namespace testing;
using tindral::Ref;
using Hub = MessagePropegator2;

// Starts with the lounge open for user 7, the id that appears in the login bytes below.
struct LoungeClient : Test, Tracked {
    LoungeClient() {
        Hub::ItemBought.add(this, [this](std::int64_t item) { bought.push_back(item); });
    }

    TestLounge lounge;
    LoungeCommunicator& client = lounge.client();
    std::vector<std::int64_t> bought;
};

TEST_F(LoungeClient, RequestsHaveTheirBytes) {
    client.sendLogin(0, 0, 0, "", "", 4012, 0);
    client.sendCancelQuickPlay(5);
    client.claimDailyReward();
    client.sendUpdateExtendedTracking("a", -1);
    client.sendRequestQuickPlay(1, {}, 2);
    client.sendAddExternalFriends(6, {"a", "b"});
    client.sendBotGameCompleted(true, -1, 7, 3, 301);
    // Each value has a type byte in front: 00 byte, 01 short, 03 int, 04 long, 07 string. The id
    // itself is a short, so a message begins with 01. Ids are signed, which makes FF39 the id
    // -199.
    EXPECT_THAT(lounge.takeSent(),
                ElementsAre(hex("01 0064 03 00000001 04 0000000000000007 01 0000 01 0000 00 00 07 00000000 07 00000000 "
                                "03 00000FAC 03 00000000"),
                            hex("01 006A 04 0000000000000005"), hex("01 00C9"),
                            hex("01 FF39 07 00000001 0061 03 FFFFFFFF"),
                            hex("01 0069 04 0000000000000001 0B 00000000 04 0000000000000002"),
                            hex("01 0078 01 0006 0F 00000002 00000001 0061 00000001 0062"),
                            hex("01 0087 00 01 04 FFFFFFFFFFFFFFFF 01 0007 01 0003 04 000000000000012D")));
}

TEST_F(LoungeClient, RequestsAreDroppedWhileTheLinkIsClosed) {
    LogCapture log;
    lounge.setOpen(false);
    client.sendExit();
    // Reopening sends nothing: a request made while the link is closed is dropped, not kept for
    // later.
    lounge.setOpen(true);
    EXPECT_THAT(lounge.takeSent(), IsEmpty());
    EXPECT_THAT(log.take(), ElementsAre("Connection is closed and message will be skipped"));
    // The exit counts as intended although its request never left. The next connectionOpen clears
    // that mark.
    EXPECT_TRUE(client.isNiceExit());
    client.connectionOpen(7);
    EXPECT_FALSE(client.isNiceExit());
}

TEST_F(LoungeClient, HandlesOneMessageAFrameWhateverCameBefore) {
    client.addMessage(reply::Heartbeat());
    client.addMessage(reply::ItemBought(1));
    // An ItemBought message whose long is cut after two bytes. It uses up one process() call and
    // must not stop the message behind it.
    client.addMessage(hex("01 00E6 04 0000"));
    client.addMessage(reply::ItemBought(2));

    client.process();
    // The heartbeat is answered at once with request 0x66, and the first purchase has to wait for
    // the next call.
    EXPECT_THAT(lounge.takeSent(), ElementsAre(hex("01 0066")));
    EXPECT_THAT(bought, IsEmpty());
    client.process();
    client.process();
    EXPECT_THAT(bought, ElementsAre(1));
    client.process();
    EXPECT_THAT(bought, ElementsAre(1, 2));
}

TEST_F(LoungeClient, ANewOrEndedConnectionDropsWhatWasQueued) {
    client.addMessage(reply::ItemBought(1));
    client.connectionOpen(7);
    EXPECT_FALSE(client.hasMessages());

    bool openWhenTold = false;
    // Subscribers to Disconnect still find the connection open; it is marked closed after they
    // have run.
    Hub::Disconnect.add(this, [&] { openWhenTold = client.isConnectionOpen(); });
    client.addMessage(reply::ItemBought(2));
    client.disconnect(1);
    EXPECT_FALSE(client.hasMessages());
    EXPECT_TRUE(openWhenTold);
    EXPECT_FALSE(client.isConnectionOpen());
}

TEST_F(LoungeClient, AGapInServerIdsAsksForAResend) {
    EXPECT_TRUE(client.setLastKnownServerMessageID(57));
    EXPECT_TRUE(client.setLastKnownServerMessageID(58));
    // 58 was the last id, so 60 is refused and a resend from 59, hex 3B, is requested. The refused
    // id is not remembered, so 59 is accepted next.
    EXPECT_FALSE(client.setLastKnownServerMessageID(60));
    EXPECT_THAT(lounge.takeSent(), ElementsAre(hex("01 0065 03 0000003B")));
    EXPECT_TRUE(client.setLastKnownServerMessageID(59));
}

TEST_F(LoungeClient, TheWalletChangesAfterItsEvents) {
    std::vector<std::int64_t> seen;
    // Reads the balance at the moment of the event. The first event sees 0 although the message
    // brings 500, the second sees 500 before the 100 is taken off, and the direct call at the end
    // sees 400.
    const auto look = [&] { seen.push_back(Wallet::getWallet().getBalance(1)); };
    Hub::Wallet.add(this, look);
    Hub::UpdateWallet.add(this, look);
    Hub::getMessagePropegator().m_bPaymentProcessing = true;

    lounge.receive(reply::Wallet({{1, 500}, {2, 7}}));
    lounge.receive(reply::UpdateWallet(-100, 1));
    look();
    EXPECT_THAT(seen, ElementsAre(0, 500, 400));
    EXPECT_FALSE(Hub::getMessagePropegator().m_bPaymentProcessing);
}

TEST_F(LoungeClient, ALevelUpOfACueThatIsNotOwnedIsStillRaised) {
    int raised = 0;
    Hub::CueLevelUpOK.add(this, [&] { ++raised; });
    // Cue 99 is not in the inventory, so there is no cue to change, but subscribers must hear of
    // the level all the same.
    lounge.receive(reply::CueLevelUpOK({.cueID = 99, .level = 2}));
    EXPECT_EQ(raised, 1);
}

struct OfflineLounge : Test, Tracked {
    // Order matters: the products are loaded and the client is set before use, and the subscriber
    // is added before connectionOpen, which raises the status event that sends the login.
    OfflineLounge() {
        ProductProvider::init(ProductProvider::LoadResourceTextfile());
        GameEnvironment::setLoungeCommunicator(std::make_shared<FakeLoungeCommunicator>());
        Hub::ConnectionStatus.add(this, [] { client()->sendLogin(0, 0, 0, "", "", 4012, 0); });
        client()->connectionOpen(FakeLoungeCommunicator::userProfileID);
    }

    static Ref<LoungeCommunicator_i> client() { return GameEnvironment::getLoungeCommunicator(); }

    // Bound before the constructor body runs, so the login has to fill this same inventory object
    // and not replace it.
    Inventory& inventory = Inventory::getInventory();
};

TEST_F(OfflineLounge, LogsInAPlayerWhoCanLevelACueOnce) {
    EXPECT_EQ(Wallet::getWallet().getBalance(1), 1'000'000);
    // Stops the test here on a wrong count, before cue 5 is used through the returned object.
    ASSERT_EQ(inventory.getOwnedCues(), 4);
    inventory.getCue(5)->upgradeCue();
    EXPECT_EQ(inventory.getCue(5)->getLevel(), 9);
}

TEST_F(OfflineLounge, AnswersIgnoresOrRefusesEachRequest) {
    std::vector<int> progress;
    Hub::UserRoomRewardProgression.add(
        this, [&](const std::vector<RoomProgressRecord>& rooms) { progress.push_back(rooms.at(0).progression); });
    client()->cheatWonGame(1);
    client()->cheatWonGame(1);
    EXPECT_THAT(progress, ElementsAre(4, 6));
    EXPECT_NO_THROW(client()->setAvatar(3));
    EXPECT_THROW(client()->sendExit(), std::logic_error);
}

TEST_F(OfflineLounge, OnlyADailyRewardOfCardsAddsCards) {
    // Both rewards name cue 4. The gold one must not add its 100 as cards, so the count goes from
    // 4 to 7.
    Hub::getMessagePropegator().claimDailyRewardOK({.cueID = 4, .gold = true, .amount = 100});
    Hub::getMessagePropegator().claimDailyRewardOK({.cueID = 4, .amount = 3});
    EXPECT_EQ(inventory.getCue(4)->getCueCards(), 4 + 3);
}

} // namespace
} // namespace quorvel
