#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/home/carousel/ContentViewModel.h"
#include "game/home/carousel/SpareCards.h"

namespace quorvel {

class CarouselScroller;
class LocationCardView;
class SeasonRoomControllerView;
class SeasonRoomFlyerView;

/// The home screen's row of room cards: keeps them in step with the rooms, runs their clocks and scrolls to them.
///
/// From the start of a match to the end of the sequence after it, the carousel only follows the data; scrolling,
/// unlocking and moving the season room wait until the sequence asks for them.
class LootboxScrollControl : public Component {
public:
    using Card = Ref<LocationCardView>;

    void Initialize();
    void DeInitialize();
    void Show();
    void Hide();
    void EmptyContainer();
    /// Makes the row's cards ahead, over the frames before it is first shown.
    void makeCardsAhead();

    /// In the order on screen.
    const std::vector<Card>& cards() const { return locationCardList; }
    /// Glides to the room's usual scroll position, or as near to it as keeps the whole card in view.
    void scrollToCard(const Card& card);

protected:
    void bind(Binder& scene) override;
    void onStart() override { Initialize(); }
    void onEnable() override;
    void onDisable() override;

private:
    using LocationPtr = ContentViewModel::LocationPtr;

    static bool isAwayForMatch();
    void ConstructRooms();
    void constructRoomsNow();
    /// A row that has no cards yet, under a dialog, is built over two frames.
    bool buildsLater() const;
    void prepareCards();
    Routine constructRoomsNextFrame();
    bool showRecords();
    Card takeCardFor(const vOLocationData& record);
    Card CreateLocation(const LocationPtr& data);
    void bindCard(LocationCardView& card, const LocationPtr& data) const;
    Card cardOfRoom(std::string_view roomId) const;

    void wakeKeptCards();
    void OnPlayerMovement(int level);
    void OnRecoveredFromSleep();
    void OnUnlockRooms();
    void onBackHome();
    void onScreenChange(const LocalSignal& signal);
    void answerForMissingCard(const AnimationSignal& signal) const;

    void startTimer();
    void OnStopTimer();
    void CalculateTime() const;

    void UnlockRooms();
    void MoveToHighestUnlockedLocation();
    /// Where the row scrolls to, by the room and whether a season card shifts the cards.
    struct Placement {
        std::int64_t roomId = 0;
        bool withSeasonCard = false;
        bool operator==(const Placement&) const = default;
    };
    Placement placementNow() const;
    Card highestUnlockedCard() const;
    /// A new shape of the window moves the cards under a kept position, so it scrolls to the room once more.
    Routine rescrollAfterResize();

    // The season room's move: LootboxScrollControlSeason.cpp.
    RecordList<vOLocationData> recordsInShownOrder();
    bool isSeasonSequenceDue() const;
    void OnStartSeasonRoomSequence();
    bool startSeasonSequenceIfDue();
    Routine MoveToRoomIndex(int roomIndex);
    void NormalizeRooms();
    void SeasonRoomUnlockFinished();
    void abandonSeasonMove();
    Card seasonCard() const;

    Template m_normalCard;
    Template m_seasonCard;
    Ref<SceneObject> m_container;
    Ref<CarouselScroller> m_scroller;
    Ref<SeasonRoomFlyerView> m_seasonRoomFlyer;
    Ref<SeasonRoomControllerView> m_seasonRoomControllerView;
    /// Inactive: the cards made ahead wait there.
    Ref<SceneObject> m_spareHolder;
    SpareCards m_spares;
    /// The carousel scrolls to the season room's new place before it flies there.
    bool m_seasonRoomPreMovement = false;
    /// The cards stayed in the row while it was hidden or the matchmaking screen showed, as they were at rest.
    bool m_keptAtRest = false;
    /// Set when the row has come to its room since it was shown. A rebuild that would scroll to the same place leaves
    /// the row where the player has it since.
    std::optional<Placement> m_placement;
    Task m_constructionDue;
    /// Cards bound ahead of the row's build, in the frame before it, which takes them.
    std::vector<Card> m_prepared;

    ContentViewModel m_viewModel;
    std::vector<Card> locationCardList;
    int m_currentPlayerLevel = 0;
    bool m_isInitialized = false;
    /// The clocks are meant to run.
    bool m_propagateData = false;
    Task m_countdown;

    enum class SeasonStage { Idle, Moving, Unlocking };
    SeasonStage m_seasonStage = SeasonStage::Idle;
    Task m_seasonMove;
    /// Where the player last saw the season room, in which division, and what it borrowed. They outlast the cards.
    int m_currentSeasonRoomIndex = -1;
    int m_seasonRoomDivision = 0;
    LocationPtr m_seasonRoomSourceData;
};

} // namespace quorvel
