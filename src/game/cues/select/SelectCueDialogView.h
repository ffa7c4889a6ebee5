#pragma once

#include "engine/scene/Template.h"
#include "game/model/records/vOCueCardData.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

class CueSelectView;
class ScrollViewHelper;
struct CueLevelUpRecord;

/// Where the player picks the owned cue to sacrifice for ranking up another, and sends the rank-up.
///
/// Its opener (the cue details) hears the outcome through the four events, which stay subscribed until it closes.
class SelectCueDialogView : public BaseDialog {
public:
    const std::shared_ptr<vOCueCardData>& CueData() const { return m_cueData; }
    /// The cue to rank up, before it is shown.
    void SetCueData(const std::shared_ptr<vOCueCardData>& data) { m_cueData = data; }

    void Show() override;
    void OnClickAccept() override;
    void OnClickCancel() override;
    void OnClose() override;
    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    /// The candidates in the order shown.
    const std::vector<std::shared_ptr<vOCueCardData>>& Candidates() const { return currentCuesData; }
    const std::shared_ptr<vOCueCardData>& Selected() const { return m_selectedCardData; }
    bool IsPending() const { return m_pending; }

    /// The ranked-up cue's data, the cards and gold used, the sacrificed cue and the new level.
    Event<std::shared_ptr<vOCueCardData>, int, int, std::int64_t, int> RankUpSuccessCallback;
    Event<> RankUpFailCallback;
    /// The rank-up animation has opened.
    Event<> StartRankupCallback;
    /// The rank-up animation is done; the dialog closes.
    Event<> PassedToRankUpClose;

    static constexpr float cardScale = 0.77F;

    /// The cues that could be given up for `target`, in the order the dialog lists them.
    static std::vector<std::shared_ptr<vOCueCardData>> candidatesFor(const vOCueCardData& target);
    /// The template of a candidate's card.
    static constexpr std::string_view cardTemplate = "SacrificeCard";
    /// A candidate's card, made under `parent` as the dialog makes it.
    static Ref<CueSelectView> makeCard(const Template& source, const std::shared_ptr<vOCueCardData>& data,
                                       const Ref<SceneObject>& parent);
    /// Cards made ahead for the next opening; those it does not list are destroyed then.
    void UseCardsMadeAhead(std::vector<Ref<CueSelectView>> cards) { m_madeAhead = std::move(cards); }

protected:
    void bind(Binder& scene) override;

private:
    void ClearList();
    void PopulateList();
    void CreateCueCard(const std::shared_ptr<vOCueCardData>& data);
    /// The card made ahead that shows this data as it is now, taken out of `m_madeAhead`.
    Ref<CueSelectView> takeMadeAhead(const vOCueCardData& data);
    void addCard(const Ref<CueSelectView>& card);
    void UpdateCardLabelInfo() const;
    Routine StartAutoSelection();
    void ExecuteSelection(const std::shared_ptr<vOCueCardData>& data, bool autoScroll);
    void OnSelectCard(const std::shared_ptr<vOCueCardData>& data) { ExecuteSelection(data, false); }
    void EvaluateSelection();
    void StartRankUp();
    void cueRankUpOK(const CueLevelUpRecord& reply);
    void cueRankUpFailed(std::int64_t cueID, std::uint8_t reason);
    void OpenNextRankUp();
    void OnCloseRankUp();
    void unsubscribeReplies();
    void clearOutcomeCallbacks();

    Template m_cardTemplate;
    Ref<SceneObject> m_container;
    Ref<Text> m_cardInfo;
    Ref<ScrollViewHelper> m_scroll;

    std::vector<Ref<CueSelectView>> currentCueCards;
    std::vector<Ref<CueSelectView>> m_madeAhead;
    std::vector<std::shared_ptr<vOCueCardData>> currentCuesData;
    std::shared_ptr<vOCueCardData> m_selectedCardData;
    std::shared_ptr<vOCueCardData> m_cueData;
    std::shared_ptr<vOCueCardData> rankedUpData;
    int m_previousLevel = 0;
    int m_newLevel = 0;
    /// A request is on its way: accept does nothing until its answer.
    bool m_pending = false;
};

/// The automatic choice among the candidates, in list order: among the lowest rarity, the lowest level that no other
/// has, else of the shared levels the cue with the most cards. Null without candidates.
std::shared_ptr<vOCueCardData> chooseSacrifice(const std::vector<std::shared_ptr<vOCueCardData>>& candidates);

} // namespace quorvel
