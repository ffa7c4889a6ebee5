/*
 * Builds the list of cues that boost a room's progress, plus a card for the equipped cue. Open()
 * stores the room and the accept action, and Show() starts a routine that takes the entries from
 * entriesFor() and makes their cards one at a time over several frames. Finished cards wait hidden
 * in m_madeCards and are revealed together at the end. On closing, Hide() detaches the cards and
 * has them destroyed one a frame.
 */
#include "game/rooms/dialogs/BoosterDialogView.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/cues/booster/BoosterCardView.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/dialogs/DialogManager.h"
#include "platform/Preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace quorvel {

REGISTER_COMPONENT(BoosterDialogView);

void BoosterDialogView::Open(const std::shared_ptr<vOLocationData>& location, const Action<>& accept) {
    const Ref<DialogManager> dialogs = DialogManager::GetInstance();
    const auto dialog = dialogs->GetDialog<BoosterDialogView>(DialogId::BoosterDialog);
    if (!dialog)
        return;
    // Both fields are filled before the dialog opens, because PopulateList() lists nothing without
    // a location and each card copies Accept while it is being made.
    dialog->LocationData = location;
    dialog->Accept = accept;
    Preferences::setInt("CLICKED BOOSTER", 1);
    Preferences::save();
    dialogs->OpenDialog(DialogId::BoosterDialog, accept, {});
}

void BoosterDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_cardTemplate", m_cardTemplate);
    scene.field("m_container_switch", m_container_switch);
    scene.field("m_container_inuse", m_container_inuse);
    scene.optional("m_cardsMaking", m_cardsMaking);
    scene.field("m_boster_notifcation_text", m_boster_notifcation_text);
}

void BoosterDialogView::Show() {
    BaseDialog::Show();
    UpdateBoosterDialogText();
    PopulateList();
}

// Left to the close, the cards would be deleted with the rest of the dialog in the frame that also shows the next
// screen; out of sight they go one a frame after it.
void BoosterDialogView::Hide() {
    if (isClosing()) {
        std::vector<Ref<SceneObject>> cards;
        // The children are copied into a separate list first, since detaching a card changes the
        // container it is in.
        for (const Ref<SceneObject>& container : {m_container_switch, m_container_inuse})
            if (container)
                std::ranges::copy(container->children(), std::back_inserter(cards));
        for (const Ref<SceneObject>& card : cards) {
            card->setActive(false);
            // An empty parent takes the card out of the dialog's tree, so closing the dialog does
            // not delete it along with the rest.
            card->setParent({});
        }
        buryCards(std::move(cards));
    }
    BaseDialog::Hide();
}

// Static, with the list taken by value: the coroutine owns its references and uses no member, so
// it does not depend on the dialog still existing. Each card is tested after the wait because it
// may have gone in the meantime.
Task BoosterDialogView::buryCards(std::vector<Ref<SceneObject>> cards) {
    for (const Ref<SceneObject>& card : cards) {
        co_await nextFrame();
        if (card)
            card->destroy();
    }
}

void BoosterDialogView::UpdateBoosterDialogText() const {
    m_boster_notifcation_text->setText(
        QuorvelLocalization::Translate("BOOSTER_REQUIREMENT", "SWITCH CUE TO BOOST PROGRESS"));
}

void BoosterDialogView::OpenNotifier(DialogId /*id*/, int /*index*/) {
    Log::info(fmt::format("A dialog has been Opened: {}", static_cast<int>(m_dialog_id)));
}

void BoosterDialogView::CloseNotifier(DialogId /*id*/, int /*index*/) {
    Log::info("A dialog has been closed");
}

// Works in three passes: find the data for each booster's cue, drop the entries a higher one makes
// pointless, then sort what remains.
std::vector<BoosterDialogView::BoosterDialogData>
BoosterDialogView::entriesFor(const std::vector<std::shared_ptr<vOBoosterData>>& boosters) {
    const Inventory& inventory = Inventory::getInventory();
    std::vector<BoosterDialogData> listed;
    std::vector<std::int64_t> noted;
    for (std::size_t index = 0; index < boosters.size(); ++index) {
        const auto& booster = boosters[index];
        Log::info(fmt::format("\tBoosterData:[{}]: id:{}, min:{}", index, booster->m_nCueID,
                              booster->m_nMinRequiredCueLevel));
        // A cue the player owns is described by the inventory, any other by the product provider.
        // If neither yields data, the booster is left out.
        std::shared_ptr<vOCueCardData> data;
        if (inventory.findCue(booster->m_nCueID))
            data = QuorvelTools::GetDataFromCueInventory(booster->m_nCueID);
        else
            data = QuorvelTools::GetCueDataFromProductProvider(booster->m_nCueID);
        if (!data)
            continue;
        listed.push_back({data, data->InventoryCue, booster});
        // Each cue is noted once, and only after an entry for it was listed, so the search below
        // finds at least one position for every noted cue and front() is valid.
        if (std::ranges::count(noted, booster->m_nCueID) == 0)
            noted.push_back(booster->m_nCueID);
    }

    // A cue's entries below its level are of no use once a higher one is within reach.
    for (const std::int64_t cue : noted) {
        std::vector<std::size_t> positions;
        for (std::size_t index = 0; index < listed.size(); ++index) {
            if (listed[index].BoosterData && listed[index].BoosterData->m_nCueID == cue)
                positions.push_back(index);
        }
        // A cue without an inventory record counts as level 0.
        const int level =
            listed[positions.front()].InventoryCue ? listed[positions.front()].InventoryCue->getLevel() : 0;
        std::vector<std::size_t> kept(positions);
        // Walks from the last entry to the first and compares neighbours, which relies on a cue's
        // boosters arriving in rising order of minimum level. With minimums 2, 5 and 8 at level 6,
        // the pair 8 and 5 stays because 8 is out of reach; for the pair 5 and 2, 5 is reached and
        // 2 is erased. That leaves 5, in force now, and 8, the next goal.
        for (std::size_t k = kept.size(); k >= 2; --k) {
            const int minimum = listed[kept[k - 1]].BoosterData->m_nMinRequiredCueLevel;
            const int previous = listed[kept[k - 2]].BoosterData->m_nMinRequiredCueLevel;
            if (level >= minimum && previous < level)
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(k - 2));
        }
        // Dropped entries are only marked here and erased after the loop, since erasing now would
        // shift the positions still to be visited.
        for (const std::size_t position : positions) {
            if (std::ranges::count(kept, position) == 0)
                listed[position].BoosterData = nullptr;
        }
    }
    std::erase_if(listed, [](const BoosterDialogData& entry) { return !entry.BoosterData; });

    const auto distance = [](const BoosterDialogData& entry) {
        const InventoryCue& cue = *entry.InventoryCue;
        return std::abs(std::int64_t{cue.getCueCards()} - cue.getCueCardsNeeded());
    };
    // Distance ignores direction: 8 cards against 10 needed and 12 against 10 are both 2 apart.
    // The tie goes to the cue with more cards, here the one with 12, and full ties keep the order
    // of the boosters.
    std::ranges::stable_sort(listed, [&](const BoosterDialogData& first, const BoosterDialogData& second) {
        if (distance(first) != distance(second))
            return distance(first) < distance(second);
        return first.InventoryCue->getCueCards() > second.InventoryCue->getCueCards();
    });
    return listed;
}

void BoosterDialogView::PopulateList() {
    Log::info("PopulateBoosters");
    if (!LocationData)
        return;
    // The earlier routine is stopped before the list is cleared, otherwise it could go on adding
    // its own cards to the new batch.
    m_cards.cancel();
    m_madeCards.clear();
    // Compiled in the opening's frame, which is light, so that the first card's frame is not.
    m_cardTemplate.preload();
    m_cards = startRoutine(makeCards());
}

namespace {
/// A card is some eight milliseconds of items: its tree is made over this many frames, a slice in each but the last.
constexpr int cardFrames = 2;
constexpr int sliceMilliseconds = 4;
} // namespace

// The cards are made one after another from the frame after the opening, each over two frames while the dialog eases
// in, each hidden until the last is there; then they show together.
Routine BoosterDialogView::makeCards() {
    const InventoryCuePtr equipped = Inventory::getInventory().getEquippedCue();
    std::shared_ptr<vOBoosterData> inUseBooster;
    for (const BoosterDialogData& entry : entriesFor(LocationData->BoosterData)) {
        // Remembers the last entry whose minimum the equipped cue meets, to be handed to the
        // in-use card below. The cue still gets its ordinary card in the switch list.
        if (equipped && equipped->getCueID() == entry.BoosterData->m_nCueID &&
            equipped->getLevel() >= entry.BoosterData->m_nMinRequiredCueLevel)
            inUseBooster = entry.BoosterData;
        Ref<SceneObject> made;
        co_await makeCardTree(made);
        if (!CreateBoosterCard(entry.CueCardData, entry.BoosterData, false, made))
            Log::info("A CARD CREATION HAS FAILED!");
    }
    // The equipped cue's card comes last and goes to the in-use container. Its booster is null
    // when no entry applied.
    if (equipped) {
        Ref<SceneObject> made;
        co_await makeCardTree(made);
        if (const auto data = QuorvelTools::GetDataFromCueInventory(equipped->getCueID()))
            CreateBoosterCard(data, inUseBooster, true, made);
        else if (made)
            made->destroy();
    }
    // The exchange empties m_madeCards before the cards are shown. A card destroyed while it
    // waited is passed over.
    for (const Ref<SceneObject>& card : std::exchange(m_madeCards, {}))
        if (card)
            card->setActive(true);
}

// The tree is handed back through `made`, a local of makeCards() that stays alive while that
// routine awaits this one. Without a holder it remains empty, and CreateBoosterCard() then
// instantiates the template itself.
Routine BoosterDialogView::makeCardTree(Ref<SceneObject>& made) {
    if (!m_cardsMaking) {
        co_await nextFrame();
        co_return;
    }
    TemplateInSteps steps(m_cardTemplate, m_cardsMaking);
    for (int frame = 1; frame <= cardFrames; ++frame) {
        co_await nextFrame();
        // The first argument is true only in the last frame, the one that is not held to a slice.
        // A tree that is ready sooner ends the loop early.
        if (steps.step(frame == cardFrames, sliceMilliseconds))
            break;
    }
    made = steps.made();
}

// Takes charge of `made`: it either ends up as a filled card in m_madeCards or is destroyed before
// false is returned. An empty `made` means the card is instantiated here.
bool BoosterDialogView::CreateBoosterCard(const std::shared_ptr<vOCueCardData>& data,
                                          const std::shared_ptr<vOBoosterData>& booster, bool IsInUse,
                                          Ref<SceneObject> made) {
    const Ref<SceneObject> parent = IsInUse ? m_container_inuse : m_container_switch;
    if (!parent) {
        if (made)
            made->destroy();
        return false;
    }
    Ref<BoosterCardView> card;
    if (made) {
        card = made->component<BoosterCardView>();
        if (!card) {
            made->destroy();
            return false;
        }
        // Hidden before it moves into the container, so that an unfilled card is not seen there.
        made->setActive(false);
        made->setParent(parent);
    } else {
        card = m_cardTemplate.instantiate<BoosterCardView>(parent);
    }
    card->object()->setActive(false);
    card->object()->setScale(1);
    card->IsInUse = IsInUse;
    if (booster)
        card->BoosterData = *booster;
    if (!Accept)
        Log::warning("AcceptCallback is null in booster dialog view");
    card->AcceptCallback = Accept;
    card->LocationData = LocationData;
    card->UserCueId = Inventory::getInventory().getEquippedCue()->getCueID();
    card->Close = guarded(this, [this] { OnClose(); });
    card->SetCueData(data);
    // A card whose details cannot be set is destroyed before it reaches m_madeCards, so the final
    // reveal does not include it.
    if (!card->SetDetailsFromResource()) {
        card->object()->destroy();
        return false;
    }
    m_madeCards.push_back(card->object());
    return true;
}

} // namespace quorvel
