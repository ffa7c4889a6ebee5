/*
 * Fills a shop panel with the free case card and a spacer, and rewrites the card on a timer until
 * the case can be claimed. The model listens to the application's local signals and passes two of
 * them on as events: a refresh makes the panel show itself again, and a seen case takes the
 * breadcrumb off its card. Show, PopulateList and OnRefresh empty the container before it is
 * filled anew. Cards and their data sit in two lists matched by index, with the free card first in
 * both.
 */
#include "game/shop/tab/ButtonsAndListPanelViewShop.h"

#include "engine/scene/Binder.h"
#include "game/model/ApplicationModel.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOShopCardData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shop/cards/ShopCardView.h"
#include "game/ui/animation/AnimationMediator.h"
#include "game/ui/buttons/NavigationButton.h"

namespace quorvel {

REGISTER_COMPONENT(ButtonsAndListPanelViewShop);

namespace {
constexpr double tickMs = 1000;
constexpr float spacerScale = 0.97F;
} // namespace

void ButtonsAndListPanelViewShopModel::Initialize() {
    applicationModel().BroadCastLocalAction.add(this, &ButtonsAndListPanelViewShopModel::OnReceiveLocalSignal);
    // This first fill takes whatever cues the inventory holds now. When CuesDataLoaded arrives
    // later the same fill runs again, and Initialized is raised once more.
    WaitForCueDataList();
}

void ButtonsAndListPanelViewShopModel::Unsubscribe() {
    applicationModel().BroadCastLocalAction.removeAll(this);
}

void ButtonsAndListPanelViewShopModel::WaitForCueDataList() {
    FillShopData();
    Initialized();
}

void ButtonsAndListPanelViewShopModel::FillShopData() {
    RecordList<InventoryCue>& products = applicationModel().CueProductList;
    // The list belongs to the application model and keeps its entries between fills: without the
    // clear, a second fill would list each owned cue twice.
    products.clear();
    for (const auto& cue : Inventory::getInventory().getCuesOwned())
        products.push_back(cue);
}

void ButtonsAndListPanelViewShopModel::OnReceiveLocalSignal(const LocalSignal& signal) {
    switch (signal.EventType) {
    case LocalEvents::CuesDataLoaded:
        WaitForCueDataList();
        break;
    case LocalEvents::RefreshShopData:
        RefreshShopData();
        break;
    case LocalEvents::ClearFreeCueCaseInShop:
        SeenFreeCueCase(signal.Message);
        break;
    default:
        break;
    }
}

void ButtonsAndListPanelViewShop::bind(Binder& scene) {
    ButtonsAndListPanelViewBase::bind(scene);
    scene.field("spacer", spacer);
}

void ButtonsAndListPanelViewShop::initialize() {
    // onWake, onStart and Show all come here, and the first of them does the work. A second pass
    // would add the handlers again.
    if (std::exchange(m_didInitialized, true))
        return;
    m_viewModel.RefreshShopData.add(this, [this] { Show(); });
    m_viewModel.SeenFreeCueCase.add(this, &ButtonsAndListPanelViewShop::OnSeenFreeCueCase);
    // Last, so that no signal can reach the model before the panel's handlers are in place.
    m_viewModel.Initialize();
}

void ButtonsAndListPanelViewShop::onStart() {
    ButtonsAndListPanelViewBase::onStart();
    initialize();
}

void ButtonsAndListPanelViewShop::onDestroy() {
    ButtonsAndListPanelViewBase::onDestroy();
    m_viewModel.Unsubscribe();
}

Task ButtonsAndListPanelViewShop::Show() {
    setActive(true);
    initialize();
    EmptyContainer();
    populateFreeCase();
    co_return;
}

void ButtonsAndListPanelViewShop::Hide() {
    setActive(false);
    QuorvelLogger::Log("Hide ShopScreen: Stoptimer via Invoke!");
    // No tick runs while the panel is hidden. Show makes a new card, and populateFreeCase starts a
    // new timer with it.
    m_timer.cancel();
}

void ButtonsAndListPanelViewShop::PopulateList() {
    EmptyContainer();
    populateFreeCase();
}

void ButtonsAndListPanelViewShop::EmptyContainer() {
    // The list is swapped out before the loop, so that anything set off by a card's destruction
    // meets an empty list and not the one being walked.
    for (const auto cards = std::exchange(currentShopCards, {}); const auto& card : cards) {
        if (card)
            card->destroy();
    }
    currentShopData.clear();
}

void ButtonsAndListPanelViewShop::populateFreeCase() {
    if (!m_container)
        return;
    const CueCaseManager& cases = CueCaseManager::getCueCaseManager();
    const std::int64_t nextFree = cases.getTimeForNextFreeLootCase();
    QuorvelLogger::Log("Free CueCase: {} Cover: {} Rarity: {}", nextFree, cases.getFreeCueCaseCover(),
                       nameOf(cases.getFreeCueCaseRarity()));
    auto data = std::make_shared<vOShopCardData>();
    data->TimeDisplay = nextFree;
    data->IsFree = true;
    data->FreeId = "freeCase";
    currentShopData.push_back(data);

    // The last template is the free card.
    const auto card = templateList.back().instantiate<ShopCardView>(m_container);
    card->object()->setScale(1);
    card->Refresh.add(this, &ButtonsAndListPanelViewShop::OnRefresh);
    card->SetFreeData(data);
    currentShopCards.push_back(card->object());

    const Ref<SceneObject> gap = spacer.instantiate(m_container);
    gap->setScale(spacerScale);
    gap->setAsLastSibling();
    // Listed with the cards so that EmptyContainer destroys it too. Loops over this list must
    // therefore cope with an object that has no ShopCardView.
    currentShopCards.push_back(gap);

    // PopulateList can come here without a Hide before it, so the old timer is stopped first;
    // otherwise two would tick at once.
    m_timer.cancel();
    m_timer = repeatEvery(this, 0, tickMs, [this] { CalculateTime(); });
}

Ref<ShopCardView> ButtonsAndListPanelViewShop::freeCard() const {
    for (const auto& object : currentShopCards) {
        // The spacer has no ShopCardView, so the first object with one is the free card.
        if (auto card = object ? object->component<ShopCardView>() : nullptr)
            return card;
    }
    return nullptr;
}

void ButtonsAndListPanelViewShop::CalculateTime() {
    for (const auto& object : currentShopCards) {
        const auto card = object ? object->component<ShopCardView>() : nullptr;
        if (!card || !card->FreeData())
            continue;
        // With 90 seconds left the card is unavailable, its button disabled and its text the
        // formatted time. At zero or below, the text goes and the button becomes active.
        const TimeSpan remaining = QuorvelTools::GetRemainingTime(card->FreeData()->TimeDisplay);
        card->SetCardName("");
        if (remaining <= TimeSpan::zero()) {
            card->SetTimerText("");
            card->ShowActiveButton();
            card->SetIsAvailable(true);
            // The timer ends itself from within its own tick, as nothing is left to count down.
            // The next populateFreeCase starts another.
            m_timer.cancel();
            return;
        }
        card->SetIsAvailable(false);
        card->SetTimerText(QuorvelTools::GetRemainingTimeFormat(remaining));
        card->ShowDisabledButton();
    }
}

void ButtonsAndListPanelViewShop::OnSeenFreeCueCase(const std::string& id) {
    // Data 0 belongs to card 0. The lists differ in length because the spacer has no data: with
    // one record and two objects, just index 0 is visited.
    for (std::size_t i = 0; i < currentShopData.size() && i < currentShopCards.size(); ++i) {
        if (currentShopData[i]->FreeId != id || !currentShopCards[i])
            continue;
        if (const auto card = currentShopCards[i]->component<ShopCardView>())
            card->EnableBreadcrumbs(false);
    }
}

void ButtonsAndListPanelViewShop::OnRefresh(const Ref<ShopCardView>& card) {
    // Taken off first, so that a card about to be destroyed can't ask for another rebuild.
    if (card)
        card->Refresh.removeAll(this);
    EmptyContainer();
    Show();
}

void ButtonsAndListPanelViewShop::Select(NavigationButtonId id) {
    ButtonsAndListPanelViewBase::Select(id);
    // Stops at the end of the shorter list: with five buttons and three animations, the first
    // three buttons are looked at.
    for (std::size_t i = 0; i < buttons.size() && i < animContents.size(); ++i) {
        if (buttons[i]->IsActive && animContents[i])
            animContents[i]->PlayCustomAnimation(buttons[i]->IsSelected ? "SelectedTrigger" : "UnselectedTrigger");
    }
}

} // namespace quorvel
