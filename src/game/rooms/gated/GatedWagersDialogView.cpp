/*
 * Helps a player whose cue does not meet a gated wager to pick one that does, or to play for less.
 * Open fills the dialog's fields and queues it; Show then writes the level text and starts the
 * cards. Candidates come from the owned cues first and from the catalogue only when too few
 * qualify, and a coroutine turns them into cards over several frames. The GatedWager record is
 * shared state: fillAmounts and suggestions write stakes and rarity into it, and the cards hold
 * the same pointer.
 */
#include "game/rooms/gated/GatedWagersDialogView.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/records/vOGatedWagerData.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/rooms/Room.h"
#include "game/model/shop/ProductProvider.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/rooms/gated/GatedWagerCardView.h"
#include "game/ui/dialogs/DialogManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(GatedWagersDialogView);

namespace {

// GetMissingCueDataList skips this id, so the cue is not suggested to a player who lacks it.
constexpr std::int64_t unobtainableCue = 102;
constexpr std::size_t suggested = 2;

} // namespace

void GatedWagersDialogView::Open(const std::shared_ptr<vOGatedWagerData>& record,
                                 const std::shared_ptr<vOLocationData>& location, const Action<>& accept,
                                 const Action<>& lessPotMoney) {
    const Ref<DialogManager> dialogs = DialogManager::GetInstance();
    const auto dialog = dialogs->GetDialog<GatedWagersDialogView>(DialogId::GatedWagersDialog, false);
    if (!dialog)
        return;
    // Show returns early without a record and the cards copy the callbacks, so these fields are
    // set before the dialog is queued.
    dialog->GatedWager = record;
    dialog->LocationData = location;
    dialog->Accept = accept;
    dialog->ClickLessPotMoneyActive = lessPotMoney;
    dialogs->OpenDialogAsMainModal(DialogId::GatedWagersDialog);
}

void GatedWagersDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_container_switch", m_container_switch);
    scene.field("m_container_inuse", m_container_inuse);
    scene.field("m_cardTemplate", m_cardTemplate);
    scene.field("m_gated_wager_notifcation_text", m_gated_wager_notifcation_text);
}

void GatedWagersDialogView::Show() {
    BaseDialog::Show();
    if (!GatedWager)
        return;
    UpdateGatedWagerDialogText(GatedWager->RequiredCueLevel);
    PopulateList();
}

void GatedWagersDialogView::UpdateGatedWagerDialogText(int requiredLevel) const {
    const std::string level = std::to_string(requiredLevel);
    // The English text passed along already contains the number, so the replacement matters only
    // for a text that carries the placeholder.
    m_gated_wager_notifcation_text->setText(strings::replaceAll(
        QuorvelLocalization::Translate(
            "GATED_WAGER_REQUIREMENT",
            fmt::format("Select a cue <color=green>level {}</color> or higher for max wager.", requiredLevel)),
        "{[GATED_WAGER_REQ_LEVEL]}", level));
}

std::optional<std::string> GatedWagersDialogView::GetParameterValue(const std::string& name) {
    if (name == "GATED_WAGER_REQ_LEVEL" && GatedWager)
        return std::to_string(GatedWager->RequiredCueLevel);
    Log::info("GetParameterValue");
    return std::nullopt;
}

void GatedWagersDialogView::OpenNotifier(DialogId /*id*/, int /*index*/) {
    Log::info(fmt::format("A popup has been Opened: {}", static_cast<int>(m_dialog_id)));
}

void GatedWagersDialogView::CloseNotifier(DialogId /*id*/, int /*index*/) {
    Log::info("A popup has been closed");
}

int GatedWagersDialogView::GetRarityFromLevel(int level) {
    constexpr int levelsPerRarity = 5;
    if (level <= 0) {
        Log::warning("Level must be at least 1.");
        return 1;
    }
    // Subtracting one first keeps the top level of a step in its own rarity: level 5 gives 4 / 5 +
    // 1 = 1, level 6 gives 5 / 5 + 1 = 2.
    return (level - 1) / levelsPerRarity + 1;
}

RecordList<vOCueCardData> GatedWagersDialogView::GetMissingCueDataList() {
    RecordList<vOCueCardData> missing;
    const Inventory& inventory = Inventory::getInventory();
    for (const Cue& cue : ProductProvider::getProductProvider().getCues()) {
        if (cue.cueID == unobtainableCue || inventory.findCue(cue.cueID))
            continue;
        if (auto data = QuorvelTools::GetCueDataFromProductProvider(cue.cueID)) {
            data->IsInInventory = false;
            missing.push_back(std::move(data));
        }
    }
    return missing;
}

bool GatedWagersDialogView::fillAmounts(vOGatedWagerData& record, const vOLocationData& location) {
    if (!location.CurrentRoom)
        return false;
    const std::vector<Wager>& wagers = location.CurrentRoom->getWagers();
    // From two wagers up the cue in use can step down one; with one there is nothing below the gate.
    if (wagers.size() < 2)
        return false;
    // Relies on the room listing its wagers in ascending order: with 100, 200 and 500 the gated
    // stake becomes 500 and the normal one 200.
    record.HighestGatedWagerAmount = wagers.back().getWagerAmount();
    record.NormalWagerAmount = wagers[wagers.size() - 2].getWagerAmount();
    return true;
}

RecordList<vOCueCardData> GatedWagersDialogView::suggestions(vOGatedWagerData& record) {
    RecordList<vOCueCardData> owned;
    std::vector<std::int64_t> seen;
    for (const InventoryCuePtr& cue : Inventory::getInventory().getCuesOwned()) {
        // A cue that is listed twice would otherwise take both suggested places.
        if (std::ranges::count(seen, cue->getCueID()) > 0) {
            Log::error(fmt::format("DUPLICATE!!! ID:{}", cue->getCueID()));
            continue;
        }
        seen.push_back(cue->getCueID());
        if (auto data = QuorvelTools::GetDataFromCueInventory(cue->getCueID()))
            owned.push_back(std::move(data));
    }
    // Derived from the level before either GetEligibleCues call, so that both filter with the same
    // record.
    record.RequiredRarity = GetRarityFromLevel(record.RequiredCueLevel);
    RecordList<vOCueCardData> offered = record.GetEligibleCues(owned);
    // Highest level first, with progress deciding between equal levels: level 7 at progress 10
    // comes before level 6 at progress 90. Full ties keep their inventory order.
    std::ranges::stable_sort(offered, [](const auto& first, const auto& second) {
        return std::tuple(first->Level, first->Progress) > std::tuple(second->Level, second->Progress);
    });
    if (offered.size() > suggested)
        offered.resize(suggested);
    // Cues the player lacks only fill the gap: with one owned match one is added, with none up to
    // two, and with two the catalogue is not searched.
    if (offered.size() <= 1) {
        RecordList<vOCueCardData> missing = record.GetEligibleCues(GetMissingCueDataList());
        std::ranges::stable_sort(missing, {}, [](const auto& data) { return data->Type; });
        for (const auto& data : missing) {
            if (offered.size() >= suggested)
                break;
            offered.push_back(data);
        }
    }
    return offered;
}

void GatedWagersDialogView::PopulateList() {
    const bool canStepDown = LocationData && fillAmounts(*GatedWager, *LocationData);
    // A build still under way from an earlier Show would go on appending to m_madeCards, so it is
    // stopped before the list is emptied.
    m_cards.cancel();
    m_madeCards.clear();
    m_cards = startRoutine(makeCards(canStepDown));
}

// A card is several milliseconds of items, so the cards are made one a frame from the frame after the opening, while
// the dialog eases in, each hidden until the last is there; then they show together.
Routine GatedWagersDialogView::makeCards(bool canStepDown) {
    // The list is returned by value and lives in the coroutine's frame for the whole loop, so it
    // survives the waits between cards.
    for (const auto& data : suggestions(*GatedWager)) {
        co_await nextFrame();
        if (CreateGatedWagerCard(data, false) == States::StateFail)
            Log::info("A CARD CREATION HAS FAILED!");
    }
    // Read after the waits above, so the card shows the cue that is equipped at this point, not
    // the one at the opening.
    const InventoryCuePtr inUse = Inventory::getInventory().getEquippedCue();
    const auto inUseData = inUse ? QuorvelTools::GetDataFromCueInventory(inUse->getCueID()) : nullptr;
    if (inUseData && canStepDown) {
        co_await nextFrame();
        CreateGatedWagerCard(inUseData, true);
    }
    // The exchange leaves m_madeCards empty for the next build while the loop walks the cards it
    // held.
    for (const Ref<SceneObject>& card : std::exchange(m_madeCards, {}))
        if (card)
            card->setActive(true);
}

States GatedWagersDialogView::CreateGatedWagerCard(const std::shared_ptr<vOCueCardData>& data, bool IsInUse) {
    const Ref<SceneObject> parent = IsInUse ? m_container_inuse : m_container_switch;
    if (!parent || !data)
        return States::StateFail;
    const auto card = m_cardTemplate.instantiate<GatedWagerCardView>(parent);
    // Hidden straight away, since the card stays in its container for several frames before
    // makeCards reveals it.
    card->object()->setActive(false);
    card->object()->setScale(1);
    card->IsInUse = IsInUse;
    card->LocationData = LocationData;
    card->GatedWagerData = GatedWager;
    card->SetCueData(data);
    card->AcceptCallback = Accept;
    card->ClickLessPotMoneyActive = ClickLessPotMoneyActive;
    card->Close.add(this, [this] { OnClose(); });
    // A card that fails here is destroyed and never reaches m_madeCards, so it leaves no hidden
    // object in the container and makeCards carries on with the next cue.
    if (card->SetDetailsFromResource() != States::StateSuccess) {
        card->object()->destroy();
        return States::StateFail;
    }
    m_madeCards.push_back(card->object());
    return States::StateSuccess;
}

} // namespace quorvel
