/*
 * Lays out room cards in up to four places to show their looks: open, locked, waiting, in season
 * and animated. A page first sets the player's division and balances, and the season where it
 * matters, then calls addCard, which turns a sample room into a record and fills a card from it.
 * Season dates and feature switches are shared state, so their order relative to the addCard calls
 * decides what a card is filled with. Animations are broadcast to cards that are already on
 * screen.
 */
#include "driver/Gallery.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/Wallet.h"
#include "game/rooms/TimeLeft.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/rooms/season/SeasonRoomHeaderView.h"
#include "game/support/SampleRooms.h"

namespace quorvel {

namespace {

// Durations are in milliseconds, since setSeasonDates adds them to the UTC clock.
constexpr std::int64_t minute = SampleRoom::minute;
constexpr std::int64_t day = 24 * 60 * minute;

void bePlayer(int division) {
    LeagueDataManager::Instance().SetPlayerDivisionId(division);
    Wallet::getWallet().changeBalance(CurrencyType::Chips, 2400);
    Wallet::getWallet().changeBalance(CurrencyType::Gems, 12);
}

/// Fills a card as the carousel does, in one of four places across the screen.
Ref<LocationCardView> addCard(drive::Page& page, int place, const SampleRoom& room, const char* name = nullptr) {
    const auto data = room.record();
    // A given name wins. Without one, the record decides between the season card and the ordinary
    // card.
    auto card = page.show<LocationCardView>(name ? name : data->IsSeasonRoom ? "SeasonRoomCard" : "LocationCard");
    // Places 0 to 3 are centred on the middle of the screen: -714, -238, 238 and 714.
    card->object()->setLocalPosition({(static_cast<float>(place) - 1.5F) * 476, -30});
    // A card asked for by name is not marked as a season card, even if its record is one.
    card->IsSeasonRoom = data->IsSeasonRoom && !name;
    card->SetLocationData(data);
    card->UpdateDisplay();

    // A room with a start still ahead counts down to that start, any other to its end.
    const bool waits = room.startsIn > 0;
    card->SetTimerText(TimeLeft{TimeSpan(waits ? room.startsIn : room.endsIn)}.text(), waits);
    card->ShowTimeClock(waits);
    card->SetToPurple = waits;
    // The timer and the purple look were set after the first update, so the card is updated again.
    card->UpdateDisplay();
    return card;
}

void setSeasonDates(std::int64_t startsIn, std::int64_t endsIn) {
    // Both times are relative to now, and a negative startsIn means that the season has already
    // begun.
    features().m_seasonOptions = {Clock::utcMillis() + startsIn, Clock::utcMillis() + endsIn, 1, "Thessamir"};
}

} // namespace

GALLERY_PAGE(RoomCards) {
    bePlayer(3);
    addCard(page, 0, {.id = 4, .hint = Room::practiceHint, .wagers = {0}, .progress = 20, .cover = 16});
    addCard(page, 1, {.id = 3, .hint = Room::arcadeHint, .rules = 5, .wagers = {0}});
    addCard(page, 2, {.id = 5, .wagers = {50, 100, 250}, .progress = 35, .rarity = 2})->ClickLessPotMoneyActive();
    // The room is set to division 4 while the player is in division 3.
    addCard(page, 3, {.id = 8, .division = 4, .wagers = {5000, 10000}, .rarity = 4, .cover = 3});
}

GALLERY_PAGE(RoomCardStates) {
    bePlayer(11);
    equipDefaultCue(1);
    addCard(page, 0, {.id = 6, .progress = 72, .rarity = 3, .cover = 1});
    addCard(page, 1, {.id = 7, .rules = 1, .wagers = {1000, 2500, 5000}, .progress = 8, .rarity = 4});
    addCard(page, 2, {.id = 9, .rarity = 4, .startsIn = 47 * minute});
    addCard(
        page, 3,
        {.id = 10, .wagers = {2000}, .progress = 30, .rarity = 5, .cover = 7, .boosters = {{301, 0, 2}, {7, 1, 3}}});
}

GALLERY_PAGE(RoomCardAnimations) {
    bePlayer(4);
    addCard(page, 0, {.id = 6, .progress = 20});
    // The card is prepared for unlocking before the broadcast that sets the animation off.
    addCard(page, 1, {.id = 8, .division = 4, .rarity = 3})->SetRoomForUnlockAnimation();
    addCard(page, 2, {.id = 10, .division = 9, .wagers = {250000, 1500000}, .rarity = 5});
    page.seconds(0.5);
    broadcastAnimation(LocalEvents::AnimationEventUnlockRooms);
    // The room id is that of the first card, and the previous progress of 0.2 matches its 20
    // percent. It moves on to 0.5.
    broadcastAnimation(LocalEvents::AnimationEventRoomProgress,
                       {.Payload = R"({"roomId":"6","progress":"0.5","previousProgress":"0.2"})"});
    page.seconds(0.7);
    page.shot("opening");
    page.seconds(1.8);
    page.shot("unlocked");
    page.seconds(2);
    page.shot("after");
}

GALLERY_PAGE(RoomCardSeason) {
    bePlayer(5);
    // The season began a day ago and has 12 days and 5 hours left.
    setSeasonDates(-day, 12 * day + 300 * minute);
    announceSeason(SeasonRoomID::Thessamir);
    page.show<SeasonRoomHeaderView>("SeasonRoomHeader")->Show();
    page.show("SeasonRoomPanel")->setLocalPosition({600, 440});
    addCard(page, 0, {.id = 11, .hint = 1, .progress = 30, .rarity = 5, .cover = 5});
    addCard(page, 1, {.id = 11, .hint = 1, .rarity = 5, .startsIn = 190 * minute});
    const auto flyer = addCard(page, 3, {.id = 11, .hint = 1, .rarity = 5, .cover = 5}, "SeasonRoomFlyerCard");
    // Replaces the position that addCard gave for place 3, (714, -30).
    flyer->object()->setLocalPosition({480, -50});
    flyer->SetSesaonRoomFlyerDisplay();
    page.seconds(0.5);
    flyer->PlaySeasonRoomAnimation1();
    page.seconds(0.2);
    page.shot("flying");
}

GALLERY_PAGE(RoomCardSeasonClosed) {
    bePlayer(2);
    setSeasonDates(3 * day + 250 * minute, 20 * day);
    announceSeason(SeasonRoomID::None);
    addCard(page, 0, {.id = 100, .hint = 1});
    announceSeason(SeasonRoomID::Korvanth);
    page.show<SeasonRoomHeaderView>("SeasonRoomHeader")->Show();
    addCard(page, 1, {.id = 11, .hint = 2, .division = 4, .rarity = 5, .cover = 6});
    // For this card the season began two days ago and ended yesterday. The next call puts the
    // start ahead again.
    setSeasonDates(-2 * day, -day);
    addCard(page, 2, {.id = 11, .hint = 2})->EnableSeasonRoomComingSoon(true);
    setSeasonDates(3 * day + 250 * minute, 20 * day);
    // Switched off just before the last card, so that card is filled with the league off.
    features().m_isZorvenleagueOn = false;
    addCard(page, 3, {.id = 7, .division = 12, .rarity = 3});
}

GALLERY_PAGE(RoomCardStartNow) {
    bePlayer(3);
    page.show("DialogLayer");
    addCard(page, 0, {.id = 6, .rarity = 3, .startsIn = 47 * minute});
    page.run("tap StartNow");
}

} // namespace quorvel
