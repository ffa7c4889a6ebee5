/*
 * Chooses a fixed look for a room and hands out its picture, title and accent. The three public
 * functions share one lookup, so the parts agree for the same room. The practice and arcade hints
 * are tested first, then season rooms pick by decoration hint and the rest by room id.
 */
#include "game/rooms/RoomLook.h"

#include "game/model/rooms/Room.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"

#include <array>

namespace quorvel {

namespace {

struct Look {
    const char* sprite;
    const char* term;
    const char* name;
    int accent;
};

constexpr Look practice{"room_practice", "ROOM_NAME_PRACTICE", "Training Hall", 0x4fe0b0};
constexpr Look arcade{"room_arcade", "ROOM_NAME_ARCADE", "Pocket Rush", 0xe45cff};

constexpr std::int64_t firstVenueId = 5;
constexpr std::array venues{
    Look{"room_5", "ROOM_NAME_5", "Harbour Hall", 0xff9670},
    Look{"room_6", "ROOM_NAME_6", "Neon Rooftop", 0x45d9ff},
    Look{"room_7", "ROOM_NAME_7", "Desert Palace", 0xffb950},
    Look{"room_8", "ROOM_NAME_8", "Alpine Lodge", 0x9fe0ff},
    Look{"room_9", "ROOM_NAME_9", "Lantern Garden", 0xff8cc4},
    Look{"room_10", "ROOM_NAME_10", "Royal Casino", 0xffd966},
};

// The seasons differ only in their picture; title and accent are the same whichever is picked.
constexpr std::array seasons{
    Look{"season_bg_1", "ROOM_NAME_SEASON", "Season Room", 0xffc940},
    Look{"season_bg_2", "ROOM_NAME_SEASON", "Season Room", 0xffc940},
    Look{"season_bg_3", "ROOM_NAME_SEASON", "Season Room", 0xffc940},
};

/// Rooms that this version has no art for take the looks in turn.
template <std::size_t Count>
const Look& inTurn(const std::array<Look, Count>& looks, std::int64_t number, std::int64_t first) {
    // Reducing before subtracting avoids overflow, and adding twice the count keeps the sum from
    // going negative. With the six venues and first 5, room 5 gives (5 - 5 + 12) % 6 = 0, room 11
    // gives 0 again, and room 4 gives 11 % 6 = 5, the last look. This holds while first is at most
    // count + 1.
    constexpr auto count = static_cast<std::int64_t>(Count);
    return looks.at(static_cast<std::size_t>((number % count - first + 2 * count) % count));
}

const Look& lookOf(const Room& room) {
    const std::int64_t hint = room.getDecorationHint();
    if (hint == Room::practiceHint)
        return practice;
    if (hint == Room::arcadeHint)
        return arcade;
    return room.isSeasonRoom() ? inTurn(seasons, hint, 1) : inTurn(venues, room.getRoomID(), firstVenueId);
}

} // namespace

Sprite roomBackdrop(const Room& room) {
    return Sprite::named(lookOf(room).sprite);
}

std::string roomTitle(const Room& room) {
    return QuorvelLocalization::Translate(lookOf(room).term, lookOf(room).name);
}

Color roomAccent(const Room& room) {
    return QuorvelTools::TransposeColor(lookOf(room).accent);
}

} // namespace quorvel
