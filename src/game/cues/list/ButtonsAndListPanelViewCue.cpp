/*
 * Builds, orders and refreshes the cards of the owned cues, and equips the cue that is chosen.
 * `Show` calls `PopulateList`, which takes the inventory's cues through `buildCards`, or a single
 * one through `buildForTutorial`, and `CreateCueCard` makes each card. Events of the view model,
 * the inventory and the cards then change existing cards in place or drop them. `cueCardList` and
 * `cuesDataList` run in parallel, the same index meaning the same cue, so code that adds, drops or
 * replaces an entry must treat both. Sorting touches only the sibling order of the card objects.
 */
#include "game/cues/list/ButtonsAndListPanelViewCue.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/details/CueCardsDialogView.h"
#include "game/cues/list/ButtonsAndListPanelViewCueModel.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/model/cues/Inventory.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/animation/AnimationMediator.h"
#include "game/ui/buttons/NavigationButton.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/scroll/ScrollViewHelper.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(ButtonsAndListPanelViewCue);

namespace {

constexpr float listScale = 0.75F;

BreadcrumbCuesModule& cueBadges() {
    return BreadcrumbsManager::Instance().cuesModule;
}

} // namespace

void ButtonsAndListPanelViewCue::bind(Binder& scene) {
    ButtonsAndListPanelViewBase::bind(scene);
    scene.handler("ClickedByLevel", &ButtonsAndListPanelViewCue::ClickedByLevel);
}

void ButtonsAndListPanelViewCue::onStart() {
    ButtonsAndListPanelViewBase::onStart();
    Initialize();
}

// The model manager is handed the model too, and the inventory is shared, so both can outlive this
// panel and would go on calling a destroyed object if its handlers stayed. The model is null when
// `Initialize` never ran.
void ButtonsAndListPanelViewCue::onDestroy() {
    ButtonsAndListPanelViewBase::onDestroy();
    m_cardBuild.cancel();
    Inventory::getInventory().cueCardsChanged.removeAll(this);
    if (m_viewModel) {
        m_viewModel->Initialized.removeAll(this);
        m_viewModel->CueUpdate.removeAll(this);
        m_viewModel->CueSelectionFromBooster.removeAll(this);
        m_viewModel->CueSelectionFromWagerGate.removeAll(this);
        m_viewModel->CueSelectToScroll.removeAll(this);
        m_viewModel->BreadCrumbsUpdate.removeAll(this);
    }
}

void ButtonsAndListPanelViewCue::Initialize() {
    // `onStart` and `Show` both call this, in whichever order they come; the flag lets only the
    // first call create a model and subscribe.
    if (std::exchange(m_didInitialized, true))
        return;
    m_viewModel = std::make_shared<ButtonsAndListPanelViewCueModel>();
    // Handlers go on before the model's own `Initialize`, because without test data it fires
    // `Initialized` during that call.
    m_viewModel->Initialized.add(this, &ButtonsAndListPanelViewCue::OnInitialized);
    m_viewModel->CueUpdate.add(this, &ButtonsAndListPanelViewCue::OnCueUpdate);
    m_viewModel->CueSelectionFromBooster.add(this, &ButtonsAndListPanelViewCue::OnCueSelectionFromBooster);
    m_viewModel->CueSelectionFromWagerGate.add(this, &ButtonsAndListPanelViewCue::OnCueSelectionFromWagerGate);
    m_viewModel->CueSelectToScroll.add(this, &ButtonsAndListPanelViewCue::OnCueFromBoosterToScroll);
    m_viewModel->BreadCrumbsUpdate.add(this, &ButtonsAndListPanelViewCue::OnBreadcrumbsUpdate);
    m_viewModel->Initialize();
    ModelManager::Instance().AddModel(m_viewModel, ModelNames::MODEL_APPLICATION_CUES);
    Inventory::getInventory().cueCardsChanged.add(this, &ButtonsAndListPanelViewCue::OnCueCardsChanged);
}

void ButtonsAndListPanelViewCue::OnInitialized() {
    // The model can fire `Initialized` again whenever cue data is loaded, and this panel listens
    // only to the first.
    m_viewModel->Initialized.remove(this, &ButtonsAndListPanelViewCue::OnInitialized);
}

Task ButtonsAndListPanelViewCue::Show() {
    Initialize();
    if (m_viewModel && !m_viewModel->UseTestData) {
        if (selectedNavigationId == NavigationButtonId::None)
            selectedNavigationId = NavigationButtonId::CueCommon;
        PopulateList();
    }
    // Waits for the whole build, so that the log below lists the finished cards and the details
    // are not made while cards still take their frames. The panel can be destroyed during the
    // wait, hence the check after it.
    co_await until([this] { return !m_cardBuild.isRunning(); });
    if (!isAlive())
        co_return;
    DebugCues();
    // An empty list has no card to tap, and a loop already running from an earlier showing is kept
    // rather than doubled.
    if (!cueCardList.empty() && !m_detailsAhead.isRunning())
        m_detailsAhead = keepDetailsAhead();
}

// A tap on any card opens its details, whose making is more than a frame's work: they are made ahead while the tab
// shows, and again as soon as the details begin to close, since the player may pick the next card at once.
Task ButtonsAndListPanelViewCue::keepDetailsAhead() {
    const auto details = [] {
        const auto dialogs = DialogManager::GetInstance();
        return dialogs ? dialogs->findDialog(DialogId::CuesDialog) : nullptr;
    };
    // One turn of the loop is one opening: make the dialog, wait until it is up and not closing,
    // then wait until it is closing or gone. Without the first wait the second would pass at once
    // while no dialog is open, and the loop would keep asking for new details.
    for (;;) {
        if (const auto dialogs = DialogManager::GetInstance())
            dialogs->MakeAhead(DialogId::CuesDialog, 0);
        co_await until([&] {
            const auto open = details();
            return open && !open->isClosing();
        });
        co_await until([&] {
            const auto open = details();
            return !open || open->isClosing();
        });
        if (!isAlive())
            co_return;
    }
}

void ButtonsAndListPanelViewCue::Hide() {
    DebugCues();
    // The loop stops before the dialog made ahead is dropped, otherwise it could make another one
    // after the drop.
    m_detailsAhead.cancel();
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->DropAhead(DialogId::CuesDialog);
}

// Keeps the first entry of each id, in the order given: ids 5, 7, 5 give 5, 7 and one logged
// error. The list looks cards up by id, so an id should have one card only.
std::vector<InventoryCuePtr> ButtonsAndListPanelViewCue::RemoveDuplicates(const std::vector<InventoryCuePtr>& cues) {
    std::vector<InventoryCuePtr> unique;
    for (const InventoryCuePtr& cue : cues) {
        const bool seen =
            std::ranges::any_of(unique, [&](const auto& kept) { return kept->getCueID() == cue->getCueID(); });
        if (seen)
            Log::error(fmt::format("DUPLICATE!!! ID:{}", cue->getCueID()));
        else
            unique.push_back(cue);
    }
    return unique;
}

void ButtonsAndListPanelViewCue::PopulateList() {
    // Old cards go and running builds stop ahead of the early returns below, so that each build
    // starts from an empty list.
    EmptyContainer();
    m_tutorialBuild.cancel();
    m_cardBuild.cancel();
    if (!m_viewModel)
        return;
    if (m_viewModel->UseTestData) {
        cueBadges().EvaluateBreadCrumbs(false);
        return;
    }
    inventoryCueList = RemoveDuplicates(Inventory::getInventory().getCuesOwned());
    const FTUEModule& tutorial = FTUEModule::Instance();
    if (!tutorial.HasFinishedFTUE && tutorial.GetCurrentState() == FTUEStates::STATE_10) {
        m_tutorialBuild = buildForTutorial();
        return;
    }
    // With cards, the badges are evaluated at the end of `buildCards` instead, once there are
    // cards to carry them.
    if (inventoryCueList.empty())
        cueBadges().EvaluateBreadCrumbs(false);
    else
        m_cardBuild = buildCards(inventoryCueList);
}

// A card is some milliseconds of Qt's items, so the cards are made one a frame, from the frame after the one that asked
// for them. Each waits hidden until the last is made, flagged and ordered, so that the list shows as it always did.
Task ButtonsAndListPanelViewCue::buildCards(std::vector<std::shared_ptr<InventoryCue>> cues) {
    // `cues` is taken by value because the task outlives the call: it keeps its own list across
    // the frames even when `inventoryCueList` is filled anew.
    std::string inventoryLog;
    for (const InventoryCuePtr& cue : cues) {
        co_await nextFrame();
        if (!isAlive())
            co_return;
        const auto data = QuorvelTools::ProcessCardData(cue);
        inventoryLog +=
            fmt::format("CueId:{}, Name:{}, Rarity:{}\n", cue->getCueID(), data->CardName, nameOf(cue->getRarity()));
        // `CreateCueCard` appends on success, so `back()` is the card just made. A failed cue is
        // logged and skipped, and the rest still build.
        if (CreateCueCard(data) == States::StateFail)
            Log::info("A CARD CREATION HAS FAILED!");
        else
            cueCardList.back()->object()->setActive(false);
    }
    for (const Ref<HomeCueCardView>& card : cueCardList)
        card->object()->setActive(true);
    Log::info("CardInventory:\n" + inventoryLog);
    // Marking comes before ordering, because the selected flag is the first sort key.
    OnClickedSelect(static_cast<int>(Inventory::getInventory().getEquippedCue()->getCueID()));
    ArrangeCardsToRequirement();
    const Ref<DialogManager> dialogs = DialogManager::GetInstance();
    if (m_hasOpenCueCardsDialog && dialogs && dialogs->IsDisplayed(DialogId::CuesDialog)) {
        if (const auto dialog = dialogs->GetDialog<CueCardsDialogView>(DialogId::CuesDialog)) {
            dialog->OnSelectionCallback(guarded(this, [this](std::int64_t id) { DidSelectCard(id); }));
            Log::info("Preselection: Just assigned selected method");
        }
    }
    cueBadges().EvaluateBreadCrumbs(false);
}

Task ButtonsAndListPanelViewCue::buildForTutorial() {
    if (inventoryCueList.empty())
        co_return;
    if (CreateCueCard(QuorvelTools::ProcessCardData(inventoryCueList.front())) == States::StateFail)
        co_return;
    co_await endOfFrame();
    if (!isAlive() || cueCardList.empty())
        co_return;
    // The card's object is handed over before `Reach`, so that the tutorial already has it when
    // the step begins.
    FTUEModule::Instance().PassObjectReference(cueCardList.front()->object(), FTUEStates::STATE_11);
    if (const auto overlay = FTUEModule::Instance().GetApplicationFTUEView())
        overlay->Reach(FTUEStates::STATE_11);
}

States ButtonsAndListPanelViewCue::CreateCueCard(const std::shared_ptr<vOCueCardData>& data) {
    if (!m_container || templateList.empty())
        return States::StateFail;
    const auto card = templateList.front().instantiate<HomeCueCardView>(m_container);
    card->object()->setScale(listScale);
    card->PreSelect.add(this, &ButtonsAndListPanelViewCue::OnPreSelect);
    card->ClickedSelect.add(this, &ButtonsAndListPanelViewCue::OnClickedSelectFromIndividualCueCard);
    card->SetCueData(data);
    card->ReassesAnimatedArrows(false);
    if (card->SetDetailsFromResource() != States::StateSuccess || !card) {
        // Kept in neither list, so nothing else would ever remove it.
        if (card)
            card->object()->destroy();
        return States::StateFail;
    }
    // Both lists grow together and only after the card is complete, so a failed card leaves their
    // indices matching.
    cuesDataList.push_back(data);
    cueCardList.push_back(card);
    return States::StateSuccess;
}

void ButtonsAndListPanelViewCue::EmptyContainer() {
    // The build is stopped first, or it would append further cards after the list was emptied.
    m_cardBuild.cancel();
    while (!cueCardList.empty())
        dropCard(0);
    cuesDataList.clear();
}

void ButtonsAndListPanelViewCue::dropCard(std::size_t index) {
    // Copies the reference before the erase, which would otherwise take away the card that is
    // still to be unsubscribed and destroyed.
    const Ref<HomeCueCardView> card = cueCardList[index];
    cueCardList.erase(cueCardList.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < cuesDataList.size())
        cuesDataList.erase(cuesDataList.begin() + static_cast<std::ptrdiff_t>(index));
    if (!card)
        return;
    card->PreSelect.removeAll(this);
    card->ClickedSelect.removeAll(this);
    card->object()->destroy();
}

void ButtonsAndListPanelViewCue::OnClicked(NavigationButtonId id) {
    selectedNavigationId = id;
    Select(id);
    PopulateList();
}

void ButtonsAndListPanelViewCue::Select(NavigationButtonId id) {
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const Ref<NavigationButton>& button = buttons[index];
        if (!button->IsActive)
            continue;
        const bool chosen = button->NavigationId == id;
        button->IsSelected = chosen;
        button->object()->set("selected", chosen);
        // `animContents` runs parallel to `buttons` but may be shorter or hold empty entries.
        if (index < animContents.size() && animContents[index])
            animContents[index]->PlayCustomAnimation(chosen ? "SelectedTrigger" : "UnselectedTrigger");
    }
}

void ButtonsAndListPanelViewCue::OnClickedSelect(int cueId) {
    // Every card is visited, not only the chosen one, so the previous choice loses its mark in the
    // same pass. Going from cue 3 to cue 8 clears 3, marks 8 and equips 8. An id without a card
    // equips nothing.
    for (const Ref<HomeCueCardView>& card : cueCardList) {
        const bool chosen = card->CueData()->Id == cueId;
        card->SetIsSelected(chosen);
        if (chosen)
            Inventory::getInventory().setEquippedCue(card->CueData()->InventoryCue);
    }
}

void ButtonsAndListPanelViewCue::OnClickedSelectFromIndividualCueCard(std::int64_t cueId) {
    const auto found = std::ranges::find(cuesDataList, cueId, [](const auto& data) { return data->Id; });
    if (found == cuesDataList.end())
        return;
    // Choosing on a card reorders the list at once, bringing the chosen card to the front;
    // `DidSelectCard` marks and equips without reordering.
    OnClickedSelect(static_cast<int>((*found)->Id));
    ArrangeCardsToRequirement();
}

void ButtonsAndListPanelViewCue::DidSelectCard(std::int64_t cueId) {
    m_hasOpenCueCardsDialog = false;
    const auto found = std::ranges::find(cuesDataList, cueId, [](const auto& data) { return data->Id; });
    if (found != cuesDataList.end())
        OnClickedSelect(static_cast<int>((*found)->Id));
}

void ButtonsAndListPanelViewCue::OnPreSelect(std::int64_t cueId) const {
    Log::info(fmt::format("Preselection: OnPreSelect: ID:{}", cueId));
}

void ButtonsAndListPanelViewCue::OnCueUpdate(int cueId) {
    Log::info(fmt::format("Preselection: OnCueUpdate:{}", cueId));
    m_hasOpenCueCardsDialog = true;
    const auto data = Inventory::getInventory().findCue(cueId) ? QuorvelTools::GetDataFromCueInventory(cueId) : nullptr;
    // Runs from the last index down because `dropCard` erases: dropping index 2 shifts only the
    // entries after it, which are already done.
    for (std::size_t index = cueCardList.size(); index-- > 0;) {
        if (cueCardList[index]->CueData()->Id != cueId)
            continue;
        if (!data) {
            // The cue was given up for another's rank-up: its card goes with it.
            dropCard(index);
            continue;
        }
        cueCardList[index]->SetCueData(data);
        if (index < cuesDataList.size())
            cuesDataList[index] = data;
    }
}

// Cards that a case, a gift or the server brings while the list is up would otherwise show only at the next build, and
// the details opened from a card would count from the old number.
void ButtonsAndListPanelViewCue::OnCueCardsChanged(std::int64_t cueId) {
    for (std::size_t index = 0; index < cueCardList.size(); ++index) {
        const Ref<HomeCueCardView>& card = cueCardList[index];
        if (card->CueData()->Id != cueId)
            continue;
        // Without data the old card is left as it is; removing the card of a lost cue is left to
        // `OnCueUpdate`.
        const auto data = QuorvelTools::GetDataFromCueInventory(cueId);
        if (!data)
            return;
        // New data takes the badge away, which only a tap on the card should do.
        const bool badged = card->HasBreadCrumbs();
        card->SetCueData(data);
        card->SetHasBreadCrumbs(badged);
        if (index < cuesDataList.size())
            cuesDataList[index] = data;
    }
}

void ButtonsAndListPanelViewCue::OnBreadcrumbsUpdate(const std::vector<std::int64_t>& cueIds) const {
    // Badges are only turned on here. Ids without a card are passed over, and a panel that is
    // inactive or still empty ignores the update.
    if (!isActiveAndEnabled() || cueCardList.empty())
        return;
    for (const std::int64_t id : cueIds) {
        for (const Ref<HomeCueCardView>& card : cueCardList) {
            if (card->CueData()->Id == id)
                card->SetHasBreadCrumbs(true);
        }
    }
}

Ref<HomeCueCardView> ButtonsAndListPanelViewCue::cardOf(std::int64_t cueId) const {
    const auto found =
        std::ranges::find_if(cueCardList, [cueId](const auto& card) { return card->CueData()->Id == cueId; });
    return found == cueCardList.end() ? nullptr : *found;
}

void ButtonsAndListPanelViewCue::OnCueFromBoosterToScroll(std::int64_t cueId) const {
    const auto helper = object()->componentInChildren<ScrollViewHelper>(Search::All);
    const auto card = cardOf(cueId);
    if (helper && card)
        helper->ScrollToTargetY(card->object());
}

void ButtonsAndListPanelViewCue::ArrangeCardsToRequirement() const {
    auto sorted = cueCardList;
    // Compared left to right, higher first: the selected card, then level, rarity and card count.
    // A selected level 2 card stands before an unselected level 9 one, and of two unselected level
    // 4 cards the higher rarity leads. A card without an inventory cue uses its own type and
    // progress instead.
    const auto key = [](const Ref<HomeCueCardView>& card) {
        const vOCueCardData& data = *card->CueData();
        const InventoryCue* cue = data.InventoryCue.get();
        return std::tuple(card->IsSelected(), data.Level, cue ? static_cast<int>(cue->getRarity()) : data.Type,
                          cue ? cue->getCueCards() : data.Progress);
    };
    std::ranges::stable_sort(sorted, [&](const auto& first, const auto& second) { return key(first) > key(second); });
    order(std::move(sorted));
}

void ButtonsAndListPanelViewCue::ClickedByLevel() {
    // The mode starts at 1, so the first tap makes it -1, highest level first, and the next tap
    // turns it round.
    m_sortMode = -m_sortMode;
    SortCards();
    AnalyticsManager::Instance().CueSort();
}

void ButtonsAndListPanelViewCue::SortCards() const {
    auto sorted = cueCardList;
    const bool highestFirst = m_sortMode <= 0;
    // Level alone counts here, so the equipped card does not stay in front; cards of equal level
    // keep their build order.
    std::ranges::stable_sort(sorted, [highestFirst](const auto& first, const auto& second) {
        const int left = first->CueData()->Level;
        const int right = second->CueData()->Level;
        return highestFirst ? left > right : left < right;
    });
    order(std::move(sorted));
}

void ButtonsAndListPanelViewCue::order(std::vector<Ref<HomeCueCardView>> sorted) const {
    // Only the objects' places among their siblings change: three cards get 0, 1 and 2.
    // `cueCardList` itself stays in build order, matching `cuesDataList`.
    for (int index = 0; const Ref<HomeCueCardView>& card : sorted)
        card->object()->setSiblingIndex(index++);
}

std::vector<Ref<HomeCueCardView>> ButtonsAndListPanelViewCue::shownCards() const {
    auto shown = cueCardList;
    std::ranges::sort(shown, {}, [](const auto& card) { return card->object()->siblingIndex(); });
    return shown;
}

void ButtonsAndListPanelViewCue::DebugCues() const {
    BreadcrumbCuesModule::Snapshot record;
    const auto add = [&record](const InventoryCue& cue, std::string name) {
        const std::string key = std::to_string(cue.getCueID());
        if (std::ranges::any_of(record, [&](const auto& entry) { return entry.first == key; }))
            return;
        BreadcrumbCuesModule::BreadcrumbsData data = BreadcrumbCuesModule::describe(cue);
        data.DisplayName = std::move(name);
        record.emplace_back(key, std::move(data));
    };
    // With no cards built, as before the first showing, the record is taken from the inventory.
    if (!cueCardList.empty()) {
        for (const Ref<HomeCueCardView>& card : cueCardList) {
            if (const auto& cue = card->CueData()->InventoryCue)
                add(*cue, card->DebugGetDisplayName());
        }
    } else {
        for (const InventoryCuePtr& cue : Inventory::getInventory().getCuesOwned())
            add(*cue, BreadcrumbCuesModule::GetCardName(cue->getCueID()));
    }
    std::string lines = "Init starting cues:\n";
    for (const auto& [key, data] : record)
        lines += fmt::format("ID:{}, Name:{}, isBlue:{}\n", data.Id, data.DisplayName, data.IsBlue);
    // Moves the record away, so the text lines have to be built from it first.
    cueBadges().LogBatchRecord(std::move(record));
    Log::info(lines);
}

} // namespace quorvel
