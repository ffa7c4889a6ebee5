// One valid server message of each kind, spelt without the layouts that they are there to check.
#pragma once

#include "game/network/lounge/LoungeCommunicatorCallback_i.h"
#include "game/network/lounge/LoungeEvents.h"
#include "protocol/encoding/BinaryMessageBuilder.h"

namespace quorvel {

/// A message with one value for each letter: b(yte), (s)h(ort), i(nt), l(ong), f(loat), d(ouble), s(tring), and in
/// capitals an array of one. Such a value is its position, counted from 1. A digit is that byte, and # the int 1.
inline Bytes spell(std::int16_t id, std::string_view letters) {
    // The fields go out in the order of the letters, right after the id. For id 215, "ih" gives
    // the short 215, the int 1 and the short 2.
    network::util::BinaryMessageBuilder out;
    out.addShort(id);
    // Giving each field its position as its value makes neighbouring fields differ, so a decoder
    // that swaps two of them gets visibly wrong values. As a byte it can count to 255, far more
    // than the longest spelling here needs.
    std::uint8_t n = 0;
    for (const char letter : letters) {
        // Counts before the value is written, so the first field is 1. Digits and # move the count
        // on too, although they do not write it: in "1hl" the short is 2 and the long is 3.
        ++n;
        // clang-format off
        switch (letter) {
        case 'b': out.addByte(n); break;
        case 'h': out.addShort(n); break;
        case 'i': out.addInt(n); break;
        case 'l': out.addLong(n); break;
        case 'f': out.addFloat(n); break;
        case 'd': out.addDouble(n); break;
        // The position in decimal, so an s in third place becomes the text "3".
        case 's': out.addString(std::to_string(n)); break;
        // The deduced array holds a single std::uint8_t. The wider kinds below name their element
        // type, since deduction from n would give them an array of bytes as well.
        case 'B': out.addBytes(std::array{n}); break;
        case 'H': out.addShorts(std::array<std::int16_t, 1>{n}); break;
        case 'I': out.addInts(std::array<std::int32_t, 1>{n}); break;
        case 'L': out.addLongs(std::array<std::int64_t, 1>{n}); break;
        case 'S': out.addStrings(std::array{std::to_string(n)}); break;
        // Ignores the position, unlike i: in "il#l11ii" it writes 1, where an i would have written
        // 3. The letters after it therefore spell one entry.
        case '#': out.addInt(1); break;
        // Serves for bytes whose value must not follow their position. In "lii21bi3bil1" the
        // fourth and fifth fields are the bytes 2 and 1, the b after them is 6, and the later
        // digit 3 is the byte 3 in eighth place. A character that is neither a digit nor listed
        // above also lands here and becomes some byte without complaint, so check the spelling of
        // new entries.
        default: out.addByte(static_cast<std::uint8_t>(letter - '0'));
        }
        // clang-format on
    }
    return out.getDataCopy();
}

/// The hub without the models behind it.
struct EventsOnlyCallback final : LoungeCommunicatorCallback_i {
    // Gives addFriend something to raise, so that its message can be watched like the others. It
    // is static because watch takes its event as a template argument by reference, which needs an
    // object with static storage. All instances therefore share its subscribers.
    static inline Event<InvitedFriendRecord> FriendAdded;

    // The overrides here hand their arguments straight to an event and touch no model, so a test
    // can check decoding alone.
    void loungeLoginOK(const LoginRecord& login) override { LoungeEvents::LoungeLoginOK(login); }
    void updateWallet(std::int32_t change, std::int16_t id) override { LoungeEvents::UpdateWallet(change, id); }
    void wallet(const std::vector<BalanceRecord>& balances) override { LoungeEvents::Wallet(balances); }
    void addFriend(const InvitedFriendRecord& invited) override { FriendAdded(invited); }
    void cueLevelUpOK(const CueLevelUpRecord& levelUp) override { LoungeEvents::CueLevelUpOK(levelUp); }
    void claimDailyRewardOK(const DailyRewardClaimRecord& claim) override { LoungeEvents::ClaimDailyRewardOK(claim); }
};

// Each event gets a function of its own, yet all of them have the same signature. That lets a
// plain function pointer in SampleMessage stand for events whose payloads have different types.
// The action takes no arguments, so a subscriber learns that the event was raised, but not with
// what.
template <auto& event>
void watch(Tracked* owner, const Action<>& action) {
    event.add(owner, action);
}

// An aggregate of constants, so the tables below can be constexpr. The letters are a view and do
// not own their text, which suits string literals because these last as long as the program.
struct SampleMessage {
    std::int16_t id;
    std::string_view letters;
    /// Subscribes to the event that a lounge message should raise.
    void (*watchEvent)(Tracked*, const Action<>&) = nullptr;

    // Builds the message anew on each call; the table itself holds just the spelling.
    Bytes bytes() const { return spell(id, letters); }
};

// Each row ties an id to a spelling that fits its layout and to the event that it should raise.
// When a layout changes, its letters must change with it. Ids 222 and 258 share both spelling and
// event. Id 263 watches an event of EventsOnlyCallback, so its row needs that callback behind the
// decoder. Id 327 has the letters of 324 without the leading #, so each of its values is one
// lower: the first long is 1 there and 2 in 324.
inline constexpr auto sampleLoungeMessages = std::to_array<SampleMessage>({
    {200, "siiiil1lsil", watch<LoungeEvents::LoungeLoginOK>},
    {201, "b", watch<LoungeEvents::LoungeLoginFailed>},
    {204, "B", watch<LoungeEvents::EchoReceived>},
    {205, "llslshsiilill", watch<LoungeEvents::LaunchQuickPlay>},
    {207, "", watch<LoungeEvents::PleaseSentLoginMessage>},
    {215, "ih", watch<LoungeEvents::UpdateWallet>},
    {216, "1hl", watch<LoungeEvents::Wallet>},
    {221, "LSHSB", watch<LoungeEvents::FriendsList>},
    {222, "lb", watch<LoungeEvents::UserStatus>},
    {223, "lb", watch<LoungeEvents::ChallengeDeclined>},
    {224, "lsshiii", watch<LoungeEvents::IncomingChallenge>},
    {225, "l", watch<LoungeEvents::ChallengeAborted>},
    {226, "l", watch<LoungeEvents::ConfirmChallenge>},
    {227, "lslii", watch<LoungeEvents::LaunchHead2HeadGame>},
    {228, "", watch<LoungeEvents::Head2HeadGameFailed>},
    {229, "hSL", watch<LoungeEvents::ExternalFriendsAdded>},
    {230, "l", watch<LoungeEvents::ItemBought>},
    {231, "b", watch<LoungeEvents::BuyItemFailed>},
    {232, "lsllliiiiiiiiiiishillli", watch<LoungeEvents::UserProfile>},
    {233, "l", watch<LoungeEvents::UserProfileFailed>},
    {234, "l", watch<LoungeEvents::ScheduledMaintenance>},
    {239, "LSHSII", watch<LoungeEvents::RandomUsers>},
    {240, "1", watch<LoungeEvents::CancelQuickPlayResult>},
    {241, "11", watch<LoungeEvents::ConnectPlatformOK>},
    {242, "", watch<LoungeEvents::ConnectPlatformFailed>},
    {243, "#lshsiiii", watch<LoungeEvents::AddMapUsers>},
    {244, "#l", watch<LoungeEvents::RemoveMapUsers>},
    {245, "lbi#ilshs", watch<LoungeEvents::Leaderboard>},
    {249, "#bii", watch<LoungeEvents::LeaderboardRewards>},
    {251, "iil", watch<LoungeEvents::UpdateXP>},
    {253, "l1HL", watch<LoungeEvents::OtherUsersWallet>},
    {258, "lb", watch<LoungeEvents::UserStatus>},
    {262, "#lshs", watch<LoungeEvents::CityMapUsers>},
    {263, "lshsbi1HI", watch<EventsOnlyCallback::FriendAdded>},
    {266, "lhss1", watch<LoungeEvents::AddedOrRemovedAsFriendNotification>},
    {269, "#li", watch<LoungeEvents::LootBoxAdded>},
    {271, "", watch<LoungeEvents::LootBoxOpened>},
    {272, "#1iLiiiiii#liiLiiiiii#li", watch<LoungeEvents::RewardSet>},
    {273, "1B", watch<LoungeEvents::LuckyshotLevelData>},
    {277, "l", watch<LoungeEvents::ServerTimestamp>},
    {278, "s", watch<LoungeEvents::LootboxAlreadyOpened>},
    {287, "l", watch<LoungeEvents::RequestPeekEquippedCue>},
    {288, "ll", watch<LoungeEvents::ReplyPeekEquippedCue>},
    {289, "s#iihssl", watch<LoungeEvents::Ladder>},
    {290, "sii", watch<LoungeEvents::AddLadderScoreDone>},
    {291, "sliii", watch<LoungeEvents::LadderScoreAndRank>},
    {292, "1", watch<LoungeEvents::LiveEventLeaderboardStartResult>},
    {293, "s1ii", watch<LoungeEvents::LiveEventLeaderboardBotResultReply>},
    {294, "si", watch<LoungeEvents::PotSize>},
    {295, "1sllliliiihihhiih", watch<LoungeEvents::LiveEventTournamentInfo>},
    {296, "#siiihliillliiiiii", watch<LoungeEvents::LiveEventTournamentInbox>},
    {297, "1", watch<LoungeEvents::ClaimLiveEventTournamentInboxWinnings>},
    {298, "l#liillll#ihii#iilili#ilihiibil1lhf", watch<LoungeEvents::RoomList>},
    {300, "#lli1i", watch<LoungeEvents::UserRoomRewardProgression>},
    {301, "b", watch<LoungeEvents::QuickPlayDenied>},
    {302, "fffffffffff#lbbbbbibb", watch<LoungeEvents::CueStats>},
    {303, "#lb1", watch<LoungeEvents::CueInventory>},
    {304, "#li", watch<LoungeEvents::CueCardInventory>},
    {305, "IBIBIBIBIB", watch<LoungeEvents::CueUpgradeTables>},
    {306, "#l", watch<LoungeEvents::FreeCueCaseList>},
    {307, "l", watch<LoungeEvents::AddUnclaimedCueCase>},
    {308, "lb", watch<LoungeEvents::OpenCueCaseFailed>},
    {309, "lii21bi3bil1", watch<LoungeEvents::OpenCueCaseOK>},
    {310, "lb", watch<LoungeEvents::CueLevelUpFailed>},
    {311, "liiil", watch<LoungeEvents::CueLevelUpOK>},
    {315, "lii31bi3bib4bilb", watch<LoungeEvents::PeekCueCaseContentOK>},
    {316, "l", watch<LoungeEvents::PeekCueCaseContentFailed>},
    {317, "lls", watch<LoungeEvents::ClaimFreeCueCaseOK>},
    {318, "l", watch<LoungeEvents::ClaimFreeCueCaseFailed>},
    {319, "l", watch<LoungeEvents::TotalGoldWon>},
    {320, "b", watch<LoungeEvents::BotGameStartDenied>},
    {321, "li", watch<LoungeEvents::UnlockNextRoomCueCaseOK>},
    {322, "l", watch<LoungeEvents::UnlockNextRoomCueCaseFailed>},
    {323, "iii", watch<LoungeEvents::BotGameStartOK>},
    {324, "#lsiliissihlllllii", watch<LoungeEvents::AddShopOffers>},
    {325, "llii", watch<LoungeEvents::BuyShopOfferOK>},
    {326, "lb", watch<LoungeEvents::BuyShopOfferFailed>},
    {327, "lsiliissihlllllii", watch<LoungeEvents::PeekShopOfferOK>},
    {328, "l", watch<LoungeEvents::PeekShopOfferFailed>},
    {329, "liil", watch<LoungeEvents::DivisionPromotionReward>},
    {330, "iiil", watch<LoungeEvents::GrandmasterDivisionReward>},
    {331, "ll", watch<LoungeEvents::DivisionDemotion>},
    {332, "iiliiliil#sliilsiiililll", watch<LoungeEvents::DivisionList>},
    {333, "l#ills", watch<LoungeEvents::ChallengerLeaderboardOK>},
    {334, "l", watch<LoungeEvents::ChallengerLeaderboardFailed>},
    {335, "l#ills", watch<LoungeEvents::MasterLeaderboardOK>},
    {336, "l", watch<LoungeEvents::MasterLeaderboardFailed>},
    {337, "i#ills", watch<LoungeEvents::TopLeaderboard>},
    {338, "ls", watch<LoungeEvents::LeagueInfo>},
    {339, "ii", watch<LoungeEvents::QuickBuyGoldSuccess>},
    {340, "iib", watch<LoungeEvents::QuickBuyGoldFailed>},
    {341, "ll", watch<LoungeEvents::DivisionPromotion>},
    {342, "#lsiliissihlllllii", watch<LoungeEvents::PromotionOffers>},
    {343, "il#l11ii", watch<LoungeEvents::DailyRewards>},
    {344, "l11iil", watch<LoungeEvents::ClaimDailyRewardOK>},
    {345, "il", watch<LoungeEvents::ClaimDailyRewardFailed>},
    {346, "bi", watch<LoungeEvents::ChangeDisplayNameResult>},
    {347, "s1", watch<LoungeEvents::DisplayNameAlreadyTaken>},
    {348, "sl", watch<LoungeEvents::ValidateDiscordTournamentSuccess>},
    {349, "b", watch<LoungeEvents::ValidateDiscordTournamentFailed>},
    {350, "l1", watch<LoungeEvents::ArcadeScoreRegistered>},
    {351, "l", watch<LoungeEvents::ArcadeHighScore>},
});

// These rows name no event, so watchEvent stays null and must not be called for them. A leading #
// again shifts the values: the first long is 2 in message 101 and 1 in message 103. In 117 the
// bytes 2 and 0 come first, so the int after them is 3 and the doubles that follow are 4 and 5.
inline constexpr auto sampleMatchMessages = std::to_array<SampleMessage>({
    {101, "#lsii1hsli"},
    {102, "b"},
    {103, "lsii1hsli"},
    {104, "i"},
    {105, "liiiii11bddbiI"},
    {106, "l"},
    {107, "il"},
    {108, "l"},
    {109, "1ddl"},
    {110, "dddddddddl"},
    {111, ""},
    {112, "1lii"},
    {113, "i"},
    {114, ""},
    {115, "l1"},
    {116, "iiii11bddbiI"},
    {117, "20iddiddl1iddidd"},
    {118, "1li"},
    {121, "lshs"},
    {122, "il"},
    {123, "lllllll"},
    {124, "1li"},
    {126, "li"},
    {127, "iii11bddbiI"},
    {128, "s1ii"},
    {129, "lli"},
    {130, ""},
    {131, "1fl"},
});

} // namespace quorvel
