/*
 * Builds the shop tab's strip of cards over several frames and keeps its clocks running. Show
 * starts a routine that fills the model and calls PopulateList, which empties the strip and asks
 * for fresh data; RefreshedBatchList then leads to ContinueToPopulateList, which filters and sorts
 * the offers and starts buildCards. The scroll and peek routines wait until isBuilding is false,
 * since they need the finished cards. currentShopItems holds the cards made so far, for ticks and
 * clean-up, while the reel columns in dynamicReels are emptied and used again from build to build.
 */
#include "game/shop/tab/ButtonsAndListPanelViewShopV2.h"

#include "base/Strings.h"
#include "engine/scene/Binder.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/home/interstitial/InterstitialManager.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/player/CurrencyType.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/model/tools/Saturating.h"
#include "game/shell/CoreManager.h"
#include "game/shop/cards/ShopCardViewSmall.h"
#include "game/shop/cards/ShopCardViewV2.h"
#include "game/shop/purchases/IAPMessages.h"
#include "game/shop/tab/ContainerReelView.h"
#include "game/ui/animation/AnimationMediator.h"
#include "game/ui/buttons/NavigationButton.h"
#include "game/ui/scroll/ScrollViewHelper.h"

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(ButtonsAndListPanelViewShopV2);

namespace {

constexpr double scrollDelayMs = 400;
constexpr double peekDelayMs = 500;
constexpr double tickMs = 1000;
constexpr int goldPack = 1;
constexpr int gemPack = 2;

// The names are in lower case because sectionOf lowers the wanted text before it compares:
// "ReelSecondColumn" finds "reelsecondcolumn". A name added here with a capital would never match.
constexpr std::array<std::pair<std::string_view, ShopLocation>, 6> sectionNames{{
    {"gold", ShopLocation::Gold},
    {"gem", ShopLocation::Gem},
    {"lootcases", ShopLocation::LootCases},
    {"freelootcases", ShopLocation::FreeLootCases},
    {"reelfirstcolumn", ShopLocation::ReelFirstColumn},
    {"reelsecondcolumn", ShopLocation::ReelSecondColumn},
}};

std::optional<ShopLocation> sectionOf(const std::string& text) {
    const std::string wanted = strings::lower(text);
    for (const auto& [name, location] : sectionNames) {
        if (name == wanted)
            return location;
    }
    return std::nullopt;
}

} // namespace

void ButtonsAndListPanelViewShopV2::bind(Binder& scene) {
    ButtonsAndListPanelViewBase::bind(scene);
    scene.field("m_tallFreeContainer", m_tallFreeContainer);
    scene.field("m_tallContainer", m_tallContainer);
    scene.field("m_shortGemContainer", m_shortGemContainer);
    scene.field("m_shortGoldContainer", m_shortGoldContainer);
    scene.field("m_containerReel1", m_containerReel1);
    scene.field("m_spacerChild", m_spacerChild);
}

void ButtonsAndListPanelViewShopV2::Initialize() {
    // Both onStart and Show come here; the flag keeps the second from adding every handler twice.
    if (std::exchange(m_didInitialized, true))
        return;
    QuorvelLogger::Log("ButtonsAndListPanelViewShopV2: Initialized ButtonsAndListPanelViewShopModelV2");
    platform = CoreManager::Instance().GetPlatform();
    m_viewModel.RefreshShopData.add(this, &ButtonsAndListPanelViewShopV2::OnRefreshShopData);
    m_viewModel.MoveToShopSection.add(this, &ButtonsAndListPanelViewShopV2::OnMoveToShopSection);
    m_viewModel.Initialized.add(this, &ButtonsAndListPanelViewShopV2::OnInitialized);
    // The handlers must be in place by now: when the catalogue is already built, the model raises
    // Initialized inside this call, and it does so just once.
    m_viewModel.Initialize();
}

void ButtonsAndListPanelViewShopV2::onStart() {
    ButtonsAndListPanelViewBase::onStart();
    Initialize();
}

void ButtonsAndListPanelViewShopV2::onDestroy() {
    ButtonsAndListPanelViewBase::onDestroy();
    // A build spans many frames and works on this panel's containers, so it must not go on after
    // the panel.
    m_building.cancel();
    m_viewModel.Unsubscribe();
    m_viewModel.Initialized.removeAll(this);
}

void ButtonsAndListPanelViewShopV2::OnInitialized() {
    QuorvelLogger::Log("ButtonsAndListPanelViewShopV2: initialized!");
    m_viewModel.Initialized.removeAll(this);
}

void ButtonsAndListPanelViewShopV2::onEnable() {
    // Being enabled isn't enough: after Hide the flag is false, so a parent that is switched on
    // again doesn't start the clock of a tab that isn't shown.
    if (m_inShop)
        OnStartTimer();
}

void ButtonsAndListPanelViewShopV2::onDisable() {
    OnStopTimer();
}

Task ButtonsAndListPanelViewShopV2::Show() {
    QuorvelLogger::Log("ButtonsAndListPanelViewShopV2: Show ShopScreen!");
    // Set before setActive, which can lead to onEnable, where the timer starts only if this is
    // true.
    m_inShop = true;
    // Each Show starts without a target. A section named by a signal before the delayed scroll in
    // showing is stored here again, and that scroll then uses it.
    scroll_type.clear();
    setActive(true);
    Initialize();
    startRoutine(showing());
    co_return;
}

Routine ButtonsAndListPanelViewShopV2::showing() {
    m_viewModel.FillShopData();
    // Must come before the cards are made, since CreateShopCardLarge copies the division from the
    // model into each card.
    m_viewModel.SetPlayerDivisionId();
    PopulateList();
    startRoutine(CheckPendingPeeksAtInterstitials());
    co_await delay(scrollDelayMs);
    // The strip is measured once all its cards are made: a scroll begun on a half-built strip lands too far on.
    while (isBuilding())
        co_await nextFrame();
    ScrollToTargetElement2(scroll_type);
}

void ButtonsAndListPanelViewShopV2::Hide() {
    QuorvelLogger::Log("ButtonsAndListPanelViewShopV2: Hide ShopScreen!");
    setActive(false);
    m_inShop = false;
    // onDisable may have stopped the timer already; OnStopTimer does nothing when none is running.
    OnStopTimer();
}

void ButtonsAndListPanelViewShopV2::PopulateList() {
    EmptyContainer();
    // Added for this one request and taken off again by ContinueToPopulateList. It has to come
    // before the request, because the model raises the event before RequestFreshShopData returns.
    m_viewModel.RefreshedBatchList.add(this, &ButtonsAndListPanelViewShopV2::ContinueToPopulateList);
    m_viewModel.RequestFreshShopData();
}

bool ButtonsAndListPanelViewShopV2::passesDivision(const vOShopCardDataV2& data, int division) const {
    const float at = static_cast<float>(division);
    // Both ends of the range count: with 3 to 5, divisions 3 and 5 pass and 6 doesn't.
    return data.MinMaxDivisionRequirement.x <= at && at <= data.MinMaxDivisionRequirement.y;
}

void ButtonsAndListPanelViewShopV2::ContinueToPopulateList() {
    m_viewModel.RefreshedBatchList.removeAll(this);

    currentShopData.clear();
    // With this feature off the division range is ignored, and every offer that isn't null is
    // kept.
    const bool byDivision = features().IsZorvenleagueOn();
    const int division = CoreManager::GetLeagueDataManager().GetDivisionId();
    for (const auto& data : m_viewModel.GetShopDataList()) {
        if (data && (!byDivision || passesDivision(*data, division)))
            currentShopData.push_back(data);
    }
    // Each section shows its cards by offer id, whatever the catalogue's order.
    std::ranges::stable_sort(currentShopData, [](const auto& a, const auto& b) {
        // Payload type decides first and offer id second, so type 1 with id 20 comes before type 2
        // with id 5.
        return std::tie(a->PayloadType, a->ShopOfferId) < std::tie(b->PayloadType, b->ShopOfferId);
    });

    // The timer would tick the reels while their cards are taken away; the free case starts it again.
    m_tick.cancel();
    // One build at a time: an older one would mix its cards with the new ones and count on with
    // the same goldIndex and gemIndex.
    m_building.cancel();
    // buildCards takes its list by value. It adds the free case to currentShopData while it runs,
    // and that record must not turn up among the cards still to be made.
    m_building = buildCards(currentShopData);
}

// Each card is some milliseconds of Qt's items, and there are a dozen or more, so they are made one a frame, beginning
// in the frame after the one in which the shop asked for them: that frame already switches the tab, or opens the case
// that asked for a rebuild. No card may move under a finger once it is shown, so the free case, whose section leads
// the strip, comes first with its clock already set; the others follow section by section from left to right, so
// that a growing section only pushes sections not yet made, and each section shows its cards once it holds them all,
// as a grid of packs moves its cards while it fills and a reel shows its first card only once all are in it.
Task ButtonsAndListPanelViewShopV2::buildCards(RecordList<vOShopCardDataV2> shown) {
    // Both counters start afresh with each build, so that the first gold pack gets description 0
    // and effect 0 every time.
    goldIndex = 0;
    gemIndex = 0;
    co_await nextFrame();
    // The panel may have gone during the frame just waited for, so this check follows each
    // co_await here before any more work on the panel.
    if (!isAlive())
        co_return;
    PopulateListFreeCase();
    if (m_viewModel.AllowShopRotation) {
        for (const auto& [column, reel] : dynamicReels)
            reel->EmptyChildren();
    }
    const std::vector<Pending> cards = inStripOrder(shown);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        co_await nextFrame();
        if (!isAlive())
            co_return;
        if (!makeCard(cards[i]) && cards[i].kind == Pending::Kind::Reel)
            QuorvelLogger::LogWarning("PopulateReelList: CreateShopCardLargeForReel returned null (ShopOfferId: {}).",
                                      cards[i].data->ShopOfferId);
        // A section ends at the last card or where the next card has another place. With places 1,
        // 1 and 3, the first section is shown after the second card and the other after the third.
        if (i + 1 == cards.size() || cards[i + 1].place != cards[i].place)
            revealSection(cards[i]);
    }
}

std::vector<ButtonsAndListPanelViewShopV2::Pending>
ButtonsAndListPanelViewShopV2::inStripOrder(const RecordList<vOShopCardDataV2>& shown) const {
    // Sorts the offers into kinds, works out where each card's section will stand among the
    // strip's children, and orders the cards by that. No scene object is made here, so reel
    // columns that don't exist yet are only given a slot in a list.
    std::vector<Pending> cards;
    for (const auto& data : shown) {
        // Size decides before payload type: a gold offer with Size 1 becomes a tall card. An offer
        // that fits none of the three branches gets no card, such as a gem pack on "webgl" or one
        // not priced in real money.
        if (data->Size >= 1)
            cards.push_back({data, Pending::Kind::Tall});
        else if (data->PayloadType == goldPack)
            cards.push_back({data, Pending::Kind::Gold});
        else if (data->PayloadType == gemPack && data->Currency == static_cast<int>(CurrencyType::Real) &&
                 platform != "webgl")
            cards.push_back({data, Pending::Kind::Gem});
        data->IsLong = data->Size >= 1;
    }
    if (m_viewModel.AllowShopRotation) {
        for (const auto& data : reelCards())
            cards.push_back({data, Pending::Kind::Reel});
    }
    // Without the strip there are no places to work out, and the methods that create these cards
    // return null as well.
    if (!m_container)
        return cards;

    // The strip's children as they will stand once the missing reel columns are made, in the order they are made.
    struct Slot {
        // Null for a reel column still to be made, which is known by newColumn instead.
        const SceneObject* object;
        std::optional<int> newColumn;
    };
    std::vector<Slot> slots;
    for (const auto& child : m_container->children())
        slots.push_back({child.get(), std::nullopt});
    // Describes a reel by its object if it exists and by its column number if not, so that placeOf
    // can look up both kinds.
    const auto reelAt = [&](int column) -> Slot {
        const auto found = dynamicReels.find(column);
        return found == dynamicReels.end() ? Slot{nullptr, column} : Slot{found->second->object().get(), {}};
    };
    // Gives the index in slots, or slots.size() when nothing matches. The loop below reads that
    // value as "no slot yet", and in the final sort it puts a card behind those that have a place.
    const auto placeOf = [&](const Slot& slot) {
        const auto found = std::ranges::find_if(slots, [&](const Slot& at) {
            return slot.object ? at.object == slot.object : at.newColumn == slot.newColumn;
        });
        return static_cast<int>(found - slots.begin());
    };
    for (const Pending& card : cards) {
        // A missing column gets its slot from the first of its cards; later cards of the same
        // column find that slot and are skipped. Existing reels are among the children already.
        if (card.kind != Pending::Kind::Reel || dynamicReels.contains(card.data->ReelColumn) ||
            placeOf(reelAt(card.data->ReelColumn)) < static_cast<int>(slots.size()))
            continue;
        const int spacer = m_spacerChild ? placeOf({m_spacerChild.get(), {}}) : static_cast<int>(slots.size());
        // The sum and clamp match those in CreateShopCardLargeForReel, and the two must change
        // together, or sections would be made out of strip order. With a sum of 9 and the spacer
        // at 5, the reel goes in at 5 and pushes the spacer to 6; a negative sum gives 0. The
        // saturating add keeps a huge m_nOrder from wrapping round.
        const int at = std::clamp(addSaturating(ORDER_CHILD_REELS - 1, card.data->ShopOffer->m_nOrder), 0, spacer);
        slots.insert(slots.begin() + at, Slot{nullptr, card.data->ReelColumn});
    }
    for (Pending& card : cards) {
        switch (card.kind) {
        case Pending::Kind::Tall:
            card.place = placeOf({m_tallContainer.get(), {}});
            break;
        case Pending::Kind::Gold:
            card.place = placeOf({m_shortGoldContainer.get(), {}});
            break;
        case Pending::Kind::Gem:
            card.place = placeOf({m_shortGemContainer.get(), {}});
            break;
        case Pending::Kind::Reel:
            card.place = placeOf(reelAt(card.data->ReelColumn));
            break;
        }
    }
    // The sort must be stable: cards of one section have equal places and keep the order in which
    // they were collected, which for the fixed offers is the one set by ContinueToPopulateList.
    std::ranges::stable_sort(cards, {}, &Pending::place);
    return cards;
}

bool ButtonsAndListPanelViewShopV2::makeCard(const Pending& card) {
    Ref<SceneObject> made;
    Ref<ShopCardViewV2> tall;
    switch (card.kind) {
    case Pending::Kind::Tall:
        tall = CreateShopCardLarge(card.data, false);
        break;
    case Pending::Kind::Gold:
        // goldIndex is read before CreateShopCardSmall raises it, so the first gold pack gets
        // description 0 and the second gets 1.
        card.data->Description = IAPShopOfferItemUtility::GetGoldItemDesc(
            static_cast<IAPShopOfferItemUtility::ShopOfferItemDescEnum>(goldIndex));
        made = CreateShopCardSmall(card.data, "gold");
        break;
    case Pending::Kind::Gem:
        made = CreateShopCardSmall(card.data, "gem");
        break;
    case Pending::Kind::Reel:
        tall = CreateShopCardLargeForReel(card.data);
        break;
    }
    if (tall)
        made = tall->object();
    if (!made)
        return false;
    // Stays hidden until revealSection shows its section, or its reel decides to show it.
    made->setActive(false);
    // tall is null for the small gold and gem cards, which is how CalculateTime and the peek know
    // to pass over them.
    currentShopItems.push_back({made, tall});
    return true;
}

void ButtonsAndListPanelViewShopV2::revealSection(const Pending& last) {
    if (last.kind == Pending::Kind::Reel) {
        // The column shows the card it is at, and keeps the others out of sight, with its clock set at once.
        if (const auto reel = dynamicReels.find(last.data->ReelColumn); reel != dynamicReels.end()) {
            reel->second->ArrangeChildren();
            reel->second->CalculateTime(QuorvelTools::GetTimestamp());
        }
        return;
    }
    // Walks all the cards made so far. Earlier sections are active already, so those still hidden
    // belong to this section, apart from the cards in reels, which their own column shows and
    // hides.
    for (const Item& item : currentShopItems) {
        if (item.object && !item.object->isActiveSelf() && (!item.tall || !item.tall->IsInReel))
            item.object->setActive(true);
    }
}

RecordList<vOShopCardDataV2> ButtonsAndListPanelViewShopV2::reelCards() const {
    const bool byDivision = features().IsZorvenleagueOn();
    const int division = CoreManager::GetLeagueDataManager().GetDivisionId();
    RecordList<vOShopCardDataV2> kept;
    for (const auto& data : m_viewModel.GetShopDataReelList()) {
        // The division rule is that of the fixed offers, with one more condition: ShopOffer must
        // be set, because the reel's place is computed from its m_nOrder without a further check.
        if (data && data->ShopOffer && (!byDivision || passesDivision(*data, division)))
            kept.push_back(data);
    }
    if (kept.empty())
        QuorvelLogger::Log("PopulateReelList: No shop items to display.");
    return kept;
}

Ref<ShopCardViewV2>
ButtonsAndListPanelViewShopV2::CreateShopCardLargeForReel(const std::shared_ptr<vOShopCardDataV2>& data) {
    if (!m_container)
        return nullptr;
    // A reference into the map: a new column starts as an empty entry that the block below fills
    // in place. Later cards, and later builds, then find the same reel and add to it.
    Ref<ContainerReelView>& reel = dynamicReels[data->ReelColumn];
    if (!reel) {
        reel = m_containerReel1.instantiate<ContainerReelView>(m_container);
        reel->object()->setActive(true);
        reel->object()->setScale(1);
        reel->object()->setName(fmt::format("ShopReel{}", data->ReelColumn));
        // The spacer stays the strip's last child.
        const int last = m_spacerChild ? m_spacerChild->siblingIndex() : m_container->childCount() - 1;
        // The reel is already a child at this point, so without a spacer childCount() - 1 is the
        // highest index it can take.
        reel->object()->setSiblingIndex(
            std::clamp(addSaturating(ORDER_CHILD_REELS - 1, data->ShopOffer->m_nOrder), 0, last));
    }
    reel->ColumnId = data->ReelColumn;
    reel->object()->setActive(true);
    reel->Initialize();
    return reel->AddChild(tallCard(), data);
}

void ButtonsAndListPanelViewShopV2::PopulateListFreeCase() {
    // The free case doesn't come from the model's lists: its record is put together here on each
    // build, from the case manager's time and the league's case id.
    auto data = std::make_shared<vOShopCardDataV2>();
    data->TimeDisplay = CueCaseManager::getCueCaseManager().getTimeForNextFreeLootCase();
    data->IsFree = true;
    data->FreeId = "freeCase";
    data->FreeLootcaseId = CoreManager::GetLeagueDataManager().GetFreeCueCaseID();
    currentShopData.push_back(data);
    if (const auto card = CreateShopCardLarge(data, true)) {
        currentShopItems.push_back({card->object(), card});
        // First within m_tallFreeContainer. Unlike the cards from makeCard, this one isn't hidden,
        // so it shows while the rest are still being made.
        card->object()->setSiblingIndex(0);
    }
    // Its first tick writes the card's clock and button, which must not be drawn blank for a frame.
    CalculateTime();
    // Hidden while its cards were being made, the shop keeps its timer still until it is shown again.
    if (m_inShop)
        OnStartTimer();
}

Ref<ShopCardViewV2> ButtonsAndListPanelViewShopV2::CreateShopCardLarge(const std::shared_ptr<vOShopCardDataV2>& data,
                                                                       bool isFree) {
    if (!m_container)
        return nullptr;
    auto card = tallCard().instantiate<ShopCardViewV2>(isFree ? m_tallFreeContainer : m_tallContainer);
    card->object()->setScale(1);
    // EmptyContainer and OnRefresh take this handler off again before the card is destroyed.
    card->Refresh.add(this, &ButtonsAndListPanelViewShopV2::OnRefresh);
    card->SetData(data);
    card->PlayerDivisionId = m_viewModel.GetPlayerDivisionId();
    // Comes last, once the card has both its data and the player's division.
    card->SetDetails();
    return card;
}

Ref<SceneObject> ButtonsAndListPanelViewShopV2::CreateShopCardSmall(const std::shared_ptr<vOShopCardDataV2>& data,
                                                                    const std::string& type) {
    if (!m_container)
        return nullptr;
    // Any type other than "gold" is treated as a gem pack, container and counter included.
    const bool gold = type == "gold";
    const auto card = smallCard().instantiate<ShopCardViewSmall>(gold ? m_shortGoldContainer : m_shortGemContainer);
    card->object()->setScale(1);
    // The counter goes up and the card gets the value from before: the first pack has index 0 and
    // leaves the counter at 1.
    card->VFXIndex = (gold ? ++goldIndex : ++gemIndex) - 1;
    card->SetData(data);
    card->SetImageByBundleId(data->Id);
    return card->object();
}

void ButtonsAndListPanelViewShopV2::OnStartTimer() {
    // Both onEnable and the free case's own set-up ask for the timer, and this test keeps a second
    // one from running beside the first.
    if (!m_tick.isRunning())
        m_tick = repeatEvery(this, 0, tickMs, [this] { CalculateTime(); });
}

void ButtonsAndListPanelViewShopV2::OnStopTimer() {
    if (!m_tick.isRunning())
        return;
    QuorvelLogger::Log("Hide ShopScreen: Stoptimer via Invoke!");
    m_tick.cancel();
}

void ButtonsAndListPanelViewShopV2::CalculateTime() {
    // Read once, so that all the reel columns count from the same moment.
    const std::int64_t now = QuorvelTools::GetTimestamp();
    for (const auto& [column, reel] : dynamicReels)
        reel->CalculateTime(now);
    for (const auto& item : currentShopItems) {
        const Ref<ShopCardViewV2>& card = item.tall;
        if (!card || !card->Data())
            continue;
        const vOShopCardDataV2& data = *card->Data();
        // Only a free card with a time to count to goes on. A time of zero or less leaves the card
        // as it is, and so does an offer whose duration isn't positive.
        if (!data.IsFree || data.TimeDisplay <= 0 || (data.ShopOffer && data.ShopOffer->m_nDuration <= 0))
            continue;
        const TimeSpan remaining = QuorvelTools::GetRemainingTime(data.TimeDisplay);
        if (remaining <= TimeSpan::zero()) {
            card->SetTimerText("", false);
            card->ShowActiveButton();
            card->SetIsAvailable(true);
            // The timer isn't cancelled when the free case is ready, because the reels still need
            // their ticks.
            continue;
        }
        card->SetIsAvailable(false);
        card->SetTimerText(QuorvelLocalization::Translate("GEN_READY_IN", "Ready in: ", true) +
                               QuorvelTools::GetRemainingTimeFormat(remaining),
                           true);
        card->ShowDisabledButton();
        card->SetCardName("");
    }
}

void ButtonsAndListPanelViewShopV2::OnMoveToShopSection(const std::string& section) {
    // Kept as well as used at once: on a strip still being built the target may be missing, and
    // the scroll at the end of showing tries the same section again.
    scroll_type = section;
    ScrollToTargetElement2(section);
}

Ref<SceneObject> ButtonsAndListPanelViewShopV2::targetOf(std::string section) const {
    // With no section named, a waiting free case becomes the target. Without one the name stays
    // empty, nothing matches and the strip doesn't move.
    if (section.empty() && BreadcrumbsManager::Instance().feecaseModule.HasFreeCase)
        section = "FreeLootCases";
    const auto reel = [this](int column) -> Ref<SceneObject> {
        const auto found = dynamicReels.find(column);
        return found == dynamicReels.end() ? nullptr : found->second->object();
    };
    // An unknown name becomes -1, which no case takes, so the result is null and the caller
    // doesn't scroll.
    switch (sectionOf(section).value_or(static_cast<ShopLocation>(-1))) {
    case ShopLocation::Gem:
        return m_shortGemContainer;
    case ShopLocation::Gold:
        return m_shortGoldContainer;
    case ShopLocation::LootCases:
        return m_tallContainer;
    case ShopLocation::FreeLootCases:
        return m_tallFreeContainer;
    case ShopLocation::ReelFirstColumn:
        return reel(0);
    case ShopLocation::ReelSecondColumn:
        return reel(1);
    }
    return nullptr;
}

void ButtonsAndListPanelViewShopV2::ScrollToTargetElement2(const std::string& section) {
    const Ref<SceneObject> target = targetOf(section);
    // Also the way out for a reel column that hasn't been made.
    if (!target)
        return;
    // A section already in full view is where the player sees it: the strip stays still under the finger.
    const auto helper = component<ScrollViewHelper>();
    if (helper && !helper->IsElementWithinViewport(target))
        helper->ScrollToTargetX(target);
}

Routine ButtonsAndListPanelViewShopV2::CheckPendingPeeksAtInterstitials() {
    co_await delay(peekDelayMs);
    // The case asked for may be on a card not made yet.
    while (isBuilding())
        co_await nextFrame();
    const int cueCaseId = InterstitialManager::Instance().GetPeekedInterstitial();
    // A negative id means that no case is waiting to be peeked at, so id 0 still counts as a case.
    if (cueCaseId < 0)
        co_return;
    // The first tall card that holds the case is peeked at, and the search ends there even if
    // another card holds the same one.
    for (const auto& item : currentShopItems) {
        if (item.tall && item.tall->Data() && item.tall->Data()->CuecaseId == cueCaseId) {
            item.tall->StartPeek();
            co_return;
        }
    }
}

void ButtonsAndListPanelViewShopV2::OnRefresh(const Ref<ShopCardViewV2>& card) {
    // The card that raised the event is about to be destroyed, so its handler goes first.
    if (card)
        card->Refresh.removeAll(this);
    EmptyContainer();
    Show();
}

void ButtonsAndListPanelViewShopV2::EmptyContainer() {
    // Stopped before anything is taken away, or the build could add a card to the lists while they
    // are being emptied.
    m_building.cancel();
    // The loop works on a list moved out of the member, so that whatever a destroyed card sets off
    // sees currentShopItems empty.
    for (const auto items = std::exchange(currentShopItems, {}); const auto& item : items) {
        if (item.tall)
            item.tall->Refresh.removeAll(this);
        if (item.object)
            item.object->destroy();
    }
    currentShopData.clear();
    // The reels' cards were in currentShopItems too and have been destroyed above. Here the
    // columns let go of their children but stay in dynamicReels for the next build.
    if (m_viewModel.AllowShopRotation) {
        for (const auto& [column, reel] : dynamicReels)
            reel->EmptyChildren();
    }
}

void ButtonsAndListPanelViewShopV2::Select(NavigationButtonId id) {
    ButtonsAndListPanelViewBase::Select(id);
    // Buttons and animations are paired by index, and those beyond the shorter list are left
    // alone. An inactive button plays neither trigger.
    for (std::size_t i = 0; i < buttons.size() && i < animContents.size(); ++i) {
        if (buttons[i]->IsActive && animContents[i])
            animContents[i]->PlayCustomAnimation(buttons[i]->IsSelected ? "SelectedTrigger" : "UnselectedTrigger");
    }
}

} // namespace quorvel
