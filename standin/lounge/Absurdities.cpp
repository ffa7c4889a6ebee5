// Replies that are well formed but absurd, on demand: what a client must survive from a server that has gone wrong.
// None of them changes an account or its books.
#include "standin/Command.h"

#include "protocol/lounge/Replies.h"

#include <limits>

namespace standin {

using namespace quorvel;

namespace {

constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
constexpr std::uint8_t goldSlot = 1;
constexpr std::uint8_t gemsSlot = 2;
constexpr std::uint8_t randomCardsSlot = 3;

/// A million ids of a thousand cases that no content holds, each named a thousand times.
constexpr int floodLength = 1'000'000;
constexpr int floodCases = 1000;
constexpr Id floodFirstId = 900'001;
/// An id of no case, for contents nobody asked for.
constexpr Id unaskedCase = 899'999;
constexpr std::int32_t noRarity = 77;
constexpr Id unknownCue = 899'999;
constexpr Id firstCue = 1;

using Bend = std::function<Bytes(const Bytes&)>;

/// The next message of this kind to the player goes out bent; later ones pass unchanged. Before any account is made
/// the player is the newcomer, whose id is none yet: then it is the first account that is sent one.
void bendNext(World& world, Id player, std::int16_t kind, Bend bend) {
    world.send = [next = world.send, player, kind, bend = std::move(bend),
                  pending = std::make_shared<bool>(true)](const Account& account, const Bytes& message) {
        if (*pending && (player == 0 || account.id == player) && messageId(message) == kind) {
            *pending = false;
            return next(account, bend(message));
        }
        next(account, message);
    };
}

std::vector<std::int64_t> floodOfCases() {
    std::vector<std::int64_t> ids(floodLength);
    for (int i = 0; i < floodLength; ++i)
        ids[static_cast<std::size_t>(i)] = floodFirstId + i % floodCases;
    return ids;
}

Bytes withLastOrderAtMost(const Bytes& message) {
    auto [index, millis, rewards] = reply::DailyRewards.decode(message);
    if (!rewards.empty())
        rewards.back().order = most;
    return reply::DailyRewards(index, millis, rewards);
}

/// Due to be claimed today, and no day to show.
Bytes withNoRewards(const Bytes& message) {
    auto [index, millis, rewards] = reply::DailyRewards.decode(message);
    return reply::DailyRewards(index, 0, {});
}

/// Every cue but the first, which a new player's guided match is played with.
Bytes withoutFirstCue(const Bytes& message) {
    auto [cues] = reply::CueInventory.decode(message);
    std::erase_if(cues, [](const OwnedCueRecord& cue) { return cue.cueID == firstCue; });
    return reply::CueInventory(cues);
}

/// Two slots each of gold, gems and random cards, every one as full as an int goes.
Bytes withFullSlots(const Bytes& message) {
    auto [contents] = reply::PeekCueCaseContentOK.decode(message);
    contents.slotList.clear();
    for (const std::uint8_t type : {goldSlot, goldSlot, gemsSlot, gemsSlot, randomCardsSlot, randomCardsSlot}) {
        PeekedSlotRecord slot{type, static_cast<std::uint8_t>(contents.slotList.size()), most};
        slot.cardRarity = type == randomCardsSlot ? 1 : 0;
        contents.slotList.push_back(slot);
    }
    return reply::PeekCueCaseContentOK(contents);
}

/// The case's rarity is the least that an int holds, one step below which no int goes.
Bytes withLeastRarity(const Bytes& message) {
    auto [contents] = reply::PeekCueCaseContentOK.decode(message);
    contents.rarity = std::numeric_limits<std::int32_t>::min();
    return reply::PeekCueCaseContentOK(contents);
}

/// The case's rarity is none, and a last slot of no cards is of a cue that no catalogue holds, which has none either.
Bytes withNoRarity(const Bytes& message) {
    auto [contents] = reply::OpenCueCaseOK.decode(message);
    contents.rarity = noRarity;
    contents.slotList.push_back({randomCardsSlot, static_cast<std::uint8_t>(contents.slotList.size()), 0, unknownCue});
    return reply::OpenCueCaseOK(contents);
}

OpenedCueCaseRecord unaskedContents() {
    OpenedCueCaseRecord contents{unaskedCase, 3, 3};
    contents.slotList.push_back({goldSlot, 0, most});
    contents.slotList.push_back({gemsSlot, 1, most});
    return contents;
}

} // namespace

void Command::absurd() {
    const std::string kind = word();
    World& world = lounge().world();
    for (Account* account : players()) {
        if (kind == "case-flood")
            world.send(*account, reply::FreeCueCaseList(floodOfCases()));
        else if (kind == "unasked-open")
            world.send(*account, reply::OpenCueCaseOK(unaskedContents()));
        else if (kind == "daily-order")
            bendNext(world, account->id, reply::DailyRewards.id, withLastOrderAtMost);
        else if (kind == "daily-empty")
            bendNext(world, account->id, reply::DailyRewards.id, withNoRewards);
        else if (kind == "no-first-cue")
            bendNext(world, account->id, reply::CueInventory.id, withoutFirstCue);
        else if (kind == "full-slots")
            bendNext(world, account->id, reply::PeekCueCaseContentOK.id, withFullSlots);
        else if (kind == "least-rarity")
            bendNext(world, account->id, reply::PeekCueCaseContentOK.id, withLeastRarity);
        else if (kind == "no-rarity")
            bendNext(world, account->id, reply::OpenCueCaseOK.id, withNoRarity);
        else
            throw std::runtime_error("No absurdity '" + kind + "'");
    }
}

} // namespace standin
