/*
 * Lets the player choose which owned cue to give up for ranking up another, sends the request and
 * hands over to the rank-up animation. Show lists the candidates and preselects one at the end of
 * the frame; accepting leads through a level check, and sometimes a confirmation, to StartRankUp.
 * The reply arrives through MessagePropegator2's shared events, so the dialog listens only while a
 * request is open. After success it stays hidden but alive until the animation reports its end,
 * and only then closes.
 */
#include "game/cues/select/SelectCueDialogView.h"

#include "base/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/details/CueCardsDialogView.h"
#include "game/cues/rankup/RankUpDialogViewV2.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/cues/Inventory.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/network/MessagePropegator2.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/scroll/ScrollViewHelper.h"

#include <protocol/lounge/CueRecords.h>

namespace quorvel {

REGISTER_COMPONENT(SelectCueDialogView);

namespace {

constexpr float autoScrollSeconds = 0.2F;

// The inventory cue is the first source; the record's own Type stands in when none is attached.
// cardsOf does the same with Progress.
int rarityOf(const vOCueCardData& data) {
    return data.InventoryCue ? static_cast<int>(data.InventoryCue->getRarity()) : data.Type;
}

int cardsOf(const vOCueCardData& data) {
    return data.InventoryCue ? data.InventoryCue->getCueCards() : data.Progress;
}

std::string cueChangedMessage(std::int64_t cueID) {
    // The doubled braces are fmt's escape for single ones: id 12 gives {"id":12}.
    return fmt::format(R"({{"id":{}}})", cueID);
}

} // namespace

// Picks the cue that costs the player least by a fixed order: lowest rarity first, then the lowest
// level that no other cue of that rarity has, and if every level is shared, the one with the most
// cards. Levels 3, 3, 5 and 7 give the cue at 5, because 3 is shared. Entries must not be null; an
// empty list gives null.
std::shared_ptr<vOCueCardData> chooseSacrifice(const std::vector<std::shared_ptr<vOCueCardData>>& candidates) {
    if (candidates.empty())
        return nullptr;
    if (candidates.size() == 1)
        return candidates.front();
    const int lowest = rarityOf(*std::ranges::min(candidates, {}, [](const auto& data) { return rarityOf(*data); }));
    // Despite its name this holds the candidates of the lowest rarity, in their incoming order.
    std::vector<std::shared_ptr<vOCueCardData>> rarest;
    std::ranges::copy_if(candidates, std::back_inserter(rarest),
                         [&](const auto& data) { return rarityOf(*data) == lowest; });
    const auto shares = [&](const auto& data) {
        // The count includes the cue itself, hence more than 1.
        return std::ranges::count_if(rarest, [&](const auto& other) { return other->Level == data->Level; }) > 1;
    };

    std::shared_ptr<vOCueCardData> unique;
    for (const auto& data : rarest) {
        if (!shares(data) && (!unique || data->Level < unique->Level))
            unique = data;
    }
    if (unique)
        return unique;
    std::shared_ptr<vOCueCardData> most;
    for (const auto& data : rarest) {
        // The strict comparison keeps the first of equals: card counts 10, 40, 20 and 40 give the
        // second cue.
        if (!most || cardsOf(*data) > cardsOf(*most))
            most = data;
    }
    return most;
}

void SelectCueDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_cardTemplate", m_cardTemplate);
    scene.field("m_container", m_container);
    scene.optional("m_cardInfo", m_cardInfo);
    scene.field("m_scroll", m_scroll);
}

void SelectCueDialogView::Show() {
    BaseDialog::Show();
    // The old cards must go first, or a second Show would add the new ones behind them.
    ClearList();
    PopulateList();
    UpdateCardLabelInfo();
    startRoutine(StartAutoSelection());
}

void SelectCueDialogView::ClearList() {
    for (const Ref<CueSelectView>& card : currentCueCards) {
        if (card) {
            // The listener comes off before the card is destroyed. The reference is checked first
            // because a card may already be gone.
            card->DidSelect.remove(this, &SelectCueDialogView::OnSelectCard);
            card->object()->destroy();
        }
    }
    currentCueCards.clear();
}

std::vector<std::shared_ptr<vOCueCardData>> SelectCueDialogView::candidatesFor(const vOCueCardData& target) {
    std::vector<InventoryCuePtr> owned = Inventory::getInventory().getCuesOwned();
    // Highest rarity first, and equal rarities keep the inventory's order. The automatic choice
    // comes from the lowest rarity, so it lies in the last group of the row.
    std::ranges::stable_sort(owned, std::greater{}, [](const InventoryCuePtr& cue) { return cue->getRarity(); });
    std::vector<std::shared_ptr<vOCueCardData>> candidates;
    for (const InventoryCuePtr& cue : owned) {
        // A sacrifice must have at least the target's level: for a target at level 4, a cue at 3
        // is left out and one at 4 stays. EvaluateSelection relies on this when it treats a level
        // that is not higher as an exact match.
        if (cue->getLevel() < target.Level)
            continue;
        auto data = QuorvelTools::ProcessCardData(cue);
        if (data->Id != target.Id)
            candidates.push_back(std::move(data));
    }
    return candidates;
}

// Makes a card without listening to it or showing it; addCard does both, for new and reused cards
// alike.
Ref<CueSelectView> SelectCueDialogView::makeCard(const Template& source, const std::shared_ptr<vOCueCardData>& data,
                                                 const Ref<SceneObject>& parent) {
    const auto made = source.instantiate<CueSelectView>(parent);
    made->object()->setLocalPosition({0, 0});
    made->object()->setScale(cardScale);
    made->SetCueData(data);
    return made;
}

void SelectCueDialogView::PopulateList() {
    currentCuesData.clear();
    if (m_cueData) {
        for (auto data : candidatesFor(*m_cueData)) {
            if (const auto card = takeMadeAhead(*data)) {
                // The list takes over the record that the reused card already holds.
                // ExecuteSelection compares pointers, so with the freshly made record, equal in
                // content, this card would never be marked as selected.
                data = card->CueData();
                card->object()->setParent(m_container);
                // Moves the reused card to the end, so that the row keeps the order of the
                // candidates.
                card->object()->setAsLastSibling();
                currentCuesData.push_back(data);
                addCard(card);
            } else {
                currentCuesData.push_back(data);
                CreateCueCard(data);
            }
        }
    }
    // Cards that matched no candidate are out of date and are destroyed, also when there is no
    // target at all.
    for (const Ref<CueSelectView>& card : m_madeAhead)
        if (card)
            card->object()->destroy();
    m_madeAhead.clear();
}

Ref<CueSelectView> SelectCueDialogView::takeMadeAhead(const vOCueCardData& data) {
    // Every field listed here must agree, so a card made before its cue changed, say from level 3
    // to 4, is passed over and a new one is made.
    const auto same = std::ranges::find_if(m_madeAhead, [&data](const Ref<CueSelectView>& card) {
        const auto& made = card ? card->CueData() : nullptr;
        return made && made->Id == data.Id && made->Level == data.Level && made->Progress == data.Progress &&
               made->NextRequirement == data.NextRequirement && made->Type == data.Type && made->Tier == data.Tier &&
               made->CurrentRank == data.CurrentRank && made->CardName == data.CardName;
    });
    if (same == m_madeAhead.end())
        return {};
    // Copied before the erase, which invalidates the iterator; the erase keeps the card from being
    // handed out twice.
    const Ref<CueSelectView> card = *same;
    m_madeAhead.erase(same);
    return card;
}

void SelectCueDialogView::CreateCueCard(const std::shared_ptr<vOCueCardData>& data) {
    addCard(makeCard(m_cardTemplate, data, m_container));
}

void SelectCueDialogView::addCard(const Ref<CueSelectView>& card) {
    card->DidSelect.add(this, &SelectCueDialogView::OnSelectCard);
    card->Show();
    currentCueCards.push_back(card);
}

void SelectCueDialogView::UpdateCardLabelInfo() const {
    // The label is optional in the scene, so it may be null here.
    if (!m_cardInfo || !m_cueData)
        return;
    const std::string& name = m_cueData->CardName;
    // A translated text carries the placeholder and gets the name put in; the fallback text
    // already ends with the name, so the replacement leaves it alone.
    m_cardInfo->setText(
        strings::replaceAll(QuorvelLocalization::Translate("CUE_THIS_WILL_RANKUP", "This will rank-up " + name),
                            "{[CUE_CARD_NAME]}", name));
}

Routine SelectCueDialogView::StartAutoSelection() {
    // Lets Show and the rest of the frame finish before a card is marked and scrolled to.
    co_await endOfFrame();
    QuorvelLogger::Log("currentCueCards.Count:{}", currentCueCards.size());
    // With a single card there is nowhere to scroll.
    if (const auto choice = chooseSacrifice(currentCuesData))
        ExecuteSelection(choice, currentCuesData.size() > 1);
}

void SelectCueDialogView::ExecuteSelection(const std::shared_ptr<vOCueCardData>& data, bool autoScroll) {
    Ref<CueSelectView> chosen;
    for (const Ref<CueSelectView>& card : currentCueCards) {
        // Compares identity, not content, so the data must be the very record that the card holds.
        // Every card is told its state, which also takes the mark off the previous choice.
        const bool selected = card->CueData() == data;
        card->SetIsSelected(selected);
        QuorvelLogger::Log("OnSelectCard: {}", selected);
        if (selected) {
            m_selectedCardData = data;
            chosen = card;
        }
    }
    if (autoScroll && chosen) {
        m_scroll->scrollDuration = autoScrollSeconds;
        m_scroll->ScrollToTargetX(chosen->object());
    }
}

void SelectCueDialogView::OnClickAccept() {
    EvaluateSelection();
}

void SelectCueDialogView::EvaluateSelection() {
    // The rank-up spends gold and a cue for good: one request at a time.
    if (!m_selectedCardData || !m_cueData || m_pending || isClosing())
        return;
    // Equal levels go straight on. With the target at 4 and the chosen cue at 6, the player has to
    // confirm first.
    if (m_cueData->Level >= m_selectedCardData->Level) {
        StartRankUp();
        return;
    }
    PopupManager::GetInstance()->OpenPopup(
        PopupId::SimpleConfirmationPopup, guarded(this, &SelectCueDialogView::StartRankUp), {},
        QuorvelLocalization::Translate("CUE_ATTENTION", "Attention"),
        QuorvelLocalization::Translate("CUE_SELECTED_MESSAGE",
                                       "You have selected a cue at a higher level than required.  Are you sure you "
                                       "want to use it as material to rank up and remove it from your collection?"),
        true, "");
}

void SelectCueDialogView::StartRankUp() {
    // Checked again because the confirmation can be answered much later, when the dialog is
    // closing or a request is already under way.
    if (m_pending || !m_selectedCardData || !m_cueData || !m_cueData->InventoryCue || isClosing())
        return;
    m_pending = true;
    // Noted before the request goes out, so that the animation can start from the old level.
    m_previousLevel = m_cueData->Level;
    // Listening starts before the request is sent, so no reply can slip past.
    MessagePropegator2::CueLevelUpFailed.addUnique(this, &SelectCueDialogView::cueRankUpFailed);
    MessagePropegator2::CueLevelUpOK.addUnique(this, &SelectCueDialogView::cueRankUpOK);
    QuorvelLogger::Log("CUEID Check: Rank up selected ID:{}", m_selectedCardData->Id);
    m_cueData->InventoryCue->upgradeCue(m_selectedCardData->Id);
}

void SelectCueDialogView::unsubscribeReplies() {
    MessagePropegator2::CueLevelUpFailed.remove(this, &SelectCueDialogView::cueRankUpFailed);
    MessagePropegator2::CueLevelUpOK.remove(this, &SelectCueDialogView::cueRankUpOK);
}

// Covers only the two outcome callbacks; StartRankupCallback and PassedToRankUpClose have to last
// until OnClose.
void SelectCueDialogView::clearOutcomeCallbacks() {
    RankUpSuccessCallback.clear();
    RankUpFailCallback.clear();
}

void SelectCueDialogView::cueRankUpOK(const CueLevelUpRecord& reply) {
    QuorvelLogger::Log("Cue Rank Up: cueRankUpOk: cueid:{}, level:{}, cardused:{} goldused:{}, sacrificedCue:{}",
                       reply.cueID, reply.level, reply.cardsUsed, reply.goldUsed, reply.sacrificedCue);
    unsubscribeReplies();
    m_pending = false;
    m_newLevel = reply.level;
    rankedUpData = QuorvelTools::GetDataFromCueInventory(reply.cueID);
    // The name the player has seen so far is carried over to the record fetched anew.
    if (rankedUpData && m_cueData)
        rankedUpData->CardName = m_cueData->CardName;
    // The opener hears of the success before the animation opens, and its callbacks are cleared
    // only afterwards.
    RankUpSuccessCallback(rankedUpData, reply.cardsUsed, reply.goldUsed, reply.sacrificedCue, reply.level);
    OpenNextRankUp();
    clearOutcomeCallbacks();
    broadcastMessage(LocalEvents::CueDataUpdate, cueChangedMessage(reply.sacrificedCue));
}

void SelectCueDialogView::OpenNextRankUp() {
    const auto manager = DialogManager::GetInstance();
    if (const auto rankUp = manager->GetDialog<RankUpDialogViewV2>(DialogId::RankupAnimationDialogV2, false)) {
        rankUp->SetCueDataSourceToBurn(m_selectedCardData);
        // The animation needs the target as it was before the rank-up, so m_cueData is replaced by
        // the new record only further down.
        rankUp->SetCueDataToUpgrade(m_cueData);
        rankUp->PreviousLevel = m_previousLevel;
        rankUp->NewLevel = m_newLevel;
        rankUp->RankUpDone.add(this, &SelectCueDialogView::OnCloseRankUp);
        manager->OpenDialogAsMainModal(DialogId::RankupAnimationDialogV2);
    }
    broadcastMessage(LocalEvents::CueDataUpdate, cueChangedMessage(m_cueData ? m_cueData->Id : 0));
    StartRankupCallback();
    QuorvelLogger::Log("RankUpTest: SelectCueDialogView: RankUp Closed");
    if (rankedUpData)
        m_cueData = rankedUpData;
    // Hides the dialog without closing it, as it still has to receive RankUpDone, and
    // OnCloseRankUp then closes it.
    setActive(false);
}

void SelectCueDialogView::cueRankUpFailed(std::int64_t cueID, std::uint8_t reason) {
    QuorvelLogger::Log("Cue Rank Up: CueRankUpFailed! cueID:{} reason:{}", cueID, reason);
    unsubscribeReplies();
    // Opens the way for another try; the chosen cue stays selected.
    m_pending = false;
    PopupManager::GetInstance()->OpenPopup(
        PopupId::NoticePopup, [] { QuorvelLogger::Log("Accept"); }, [] { QuorvelLogger::Log("Cancel"); },
        MessagesConfig::MSG_RANKUP_1(), MessagesConfig::GetLevelUpCueErrorMessage(reason), true, "");
    // The outcome callbacks stay until the dialog closes, so that a later try still reaches the opener.
    RankUpFailCallback();
}

void SelectCueDialogView::OnCloseRankUp() {
    QuorvelLogger::Log("CueCardsDialog: OnCloseRankUp: {}", nameOf(m_dialog_id));
    CancelOutCloseCallback();
    // Must come before OnClose, which clears this callback.
    PassedToRankUpClose();
    OnClose();
}

void SelectCueDialogView::OnClickCancel() {
    if (isClosing())
        return;
    BaseDialog::OnClickCancel();
    const auto manager = DialogManager::GetInstance();
    if (const auto details = manager ? manager->findDialog(DialogId::CuesDialog).as<CueCardsDialogView>() : nullptr) {
        // Goes back to the details of the cue that was to rise, provided that dialog still exists.
        details->SetCueData(m_cueData);
        manager->OpenDialog(DialogId::CuesDialog);
    }
}

void SelectCueDialogView::OnClose() {
    if (isClosing())
        return;
    // The reply events outlive this dialog, so a late reply must no longer find it listening.
    unsubscribeReplies();
    ClearList();
    BaseDialog::OnClose();
    clearOutcomeCallbacks();
    StartRankupCallback.clear();
    PassedToRankUpClose.clear();
}

void SelectCueDialogView::OpenNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been Opened: {}", nameOf(m_dialog_id));
}

void SelectCueDialogView::CloseNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been closed");
}

} // namespace quorvel
