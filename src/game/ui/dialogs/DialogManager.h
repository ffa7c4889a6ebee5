#pragma once

#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/DialogRequest.h"

#include "engine/scene/Template.h"

#include <deque>
#include <memory>

namespace quorvel {

struct vODivisionData;

/// Opens dialogs by id, at most one of each, and shows those that must not overlap one after the other.
///
/// A dialog's template has the name of its id, with the view on its root. An id without a template gets a blank dialog
/// that closes in its first frame, so that whoever waits for it goes on.
///
/// The manager alone switches the screens off behind full-screen dialogs (`BaseDialog::coversScreens`): when the first
/// of them shows, and on again when the last of them is gone, by whatever way it went.
class DialogManager : public Component {
public:
    static Ref<DialogManager> GetInstance() { return sceneInstance<DialogManager>(); }

    /// The live instance, which is made (hidden) when there is none.
    Ref<BaseDialog> GetDialog(DialogId id, bool shouldAddChild = true);
    /// Empty when the dialog is of another class.
    template <class View>
    Ref<View> GetDialog(DialogId id, bool shouldAddChild = true) {
        return GetDialog(id, shouldAddChild).as<View>();
    }
    /// The live instance, if there is one.
    Ref<BaseDialog> findDialog(DialogId id) const;
    bool IsDisplayed(DialogId id) const;
    /// The id last given to `GetDialog`.
    DialogId GetCurrentDialogId() const { return m_currentDialgId; }

    /// Shows it at once, with the callbacks that it has.
    void OpenDialog(DialogId id);
    /// Shows it at once, with these callbacks only.
    void OpenDialog(DialogId id, const Action<>& acceptCallback, const Action<>& cancelCallback,
                    const Action<>& closeCallback = {});

    // These wait their turn in the modal queue. Their callback runs when the dialog closes.
    void OpenDialogAsMainModal(DialogId id, Action<> CloseCallback = {});
    void OpenLootBoxOpeningDialog(RecordList<vOAnimationData> animationList, Sprite lootboxCoverSprite,
                                  CueCategory cueCategory, int cueCaseCover, Action<> claimCallback,
                                  bool isFree = false);
    void OpenLootBoxOpeningDialogZorvenleague(RecordList<vOAnimationData> animationList, Sprite lootboxCoverSprite,
                                              CueCategory cueCategory, int cueCaseCover, Action<> claimCallback,
                                              bool isFree = false);
    void OpenPlayerLevelUpDialog(RecordList<vOAnimationData> animationList, int LevelForLevelup,
                                 Action<> claimCallback);
    void OpenOneTimeOfferDialog(std::int64_t shopOfferId, float crossedOutPrice, int redTagValueAmount, int batchId,
                                Action<> endCallback, std::shared_ptr<ShopBrackets> bracket);
    void OpenPromotionOfferDialog(std::int64_t shopOfferId, std::string storeId, std::int64_t goldAmount,
                                  std::int64_t gemAmount, std::int64_t cost, std::int64_t lootcaseId, int redTagValue,
                                  int lootboxCoverSpriteId, int cueCategory, Action<> claimCallback,
                                  std::shared_ptr<ShopBrackets> bracket);
    void OpenDailyLoginRewardDialog(std::shared_ptr<vODailyRewardInfoData> rewardInfoData, Action<> claimCallback);
    /// Goes ahead of the requests that were deferred.
    void OpenInterstitial(std::shared_ptr<vOShopCardDataV2> shopData, RecordList<vOAnimationData> animationList,
                          CueCategory lootRarity, int lootcaseId, int lootcaseCoverId,
                          std::shared_ptr<vOCueCasePayload> data, Action<> endCallback);
    /// With the reel position and the start of its clock already filled in.
    void OpenInterstitial(InterstitialContent content, Action<> endCallback);
    /// Shows at once, over the dialog that it was claimed in, and is the next in the queue.
    void OpenLootBoxOpeningDailyReward(RecordList<vOAnimationData> animationList, CueCategory cueCategory,
                                       Action<> claimCallback);

    /// Ends the current entry of the queue.
    void OnCueDone();
    /// Closes it without running its callbacks, but those that end its entry of the queue.
    void CloseDialog(DialogId id);
    /// Closes it, if it is open, the way the player would.
    void SafeClose(DialogId id);
    /// `CloseDialog` for all that are on screen.
    void CloseAllDialog();
    /// For a fresh login: closes every dialog, drops the queue and the deferred requests, and runs their callbacks, so
    /// that whoever waits for one goes on. A request that those callbacks make ends at once in the same way.
    void CloseAllAndFlush();

    /// Starts making that dialog while hidden after that many frames, a slice of its items a frame, so that its opening
    /// takes the tree ready (or finishes it then). For a dialog whose opening is foreseen; `DropAhead` gives the memory
    /// back when it no longer is. The wait keeps the slices off the busy frames that follow the one that foresaw it.
    void MakeAhead(DialogId id, int afterFrames = 10);
    /// Drops what was made ahead for it and not taken.
    void DropAhead(DialogId id);

    /// While off, dialogs go on but are not drawn.
    void SetDialogEnabled(bool isEnabled);
    /// Whether a full-screen dialog keeps the screens switched off.
    bool AreScreensCovered() const { return m_coveringCount > 0; }
    void ShowLootCaseAnimationView();

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onUpdate() override;

private:
    friend class BaseDialog;

    struct QueDialogPayload {
        Ref<BaseDialog> Dialog;
        Action<> CloseCallback;
    };

    /// A dialog made ahead: its tree a slice a frame over a fixed count of frames, so that which frame it is ready in
    /// does not depend on the machine.
    struct Spare {
        DialogId id = DialogId::None;
        std::unique_ptr<tindral::TemplateInSteps> steps;
        int frame = 0;
        /// The frames still to wait before the first slice.
        int wait = 0;
        Ref<SceneObject> made;
        /// Made for a caller, until it drops it; otherwise for the open dialogs that lead to it.
        bool held = false;
        /// The frames since no open dialog led to it.
        int unforeseen = 0;
    };

    Ref<BaseDialog> create(DialogId id);
    /// The tree made ahead for it, finished now if need be; empty when there is none.
    Ref<SceneObject> takeSpare(DialogId id);
    /// Also while one of the kind is open, when `evenIfOpen`: the next request for it waits for that one to close.
    void makeSpare(DialogId id, bool held, int afterFrames, bool evenIfOpen = false);
    void stepSpares();
    /// Steps them while the manager is switched off with the screens, as in a match.
    Task stepSparesWhileAway();
    Task m_awaySteps;
    std::int64_t m_steppedFrame = -1;
    /// What an open dialog leads to, made ahead while it is open (and a little after, for what its close opens).
    void foresee(DialogId opened);
    void show(const Ref<BaseDialog>& dialog);
    /// Shows it, with the screens switched off first behind a full-screen one.
    void reveal(BaseDialog& dialog);
    void announceOpen(const BaseDialog& dialog);
    void remove(const Ref<BaseDialog>& dialog);

    /// Counts it among the dialogs that keep the screens off; the first switches them off.
    void cover(BaseDialog& dialog);
    /// Once for each dialog that was counted; the last switches the screens on again.
    void uncover(BaseDialog& dialog);
    void DisableScreenGroup();
    void EnableScreenGroup();

    void submit(DialogRequest request);
    bool mustDefer(const DialogRequest& request) const;
    /// One of its kind is queued, showing or closing: there is one instance of a dialog.
    bool followsItsKind(const DialogRequest& request) const;
    /// It holds the current entry or one that waits.
    bool isQueued(const Ref<BaseDialog>& dialog) const;
    QueDialogPayload prepare(DialogRequest request);
    void endEntryOf(const Ref<BaseDialog>& dialog);
    void advanceQueue();
    void AssesDialogRequirements(DialogRequest record);

    std::vector<Ref<SceneObject>> sceneGroup;
    Ref<SceneObject> m_container;
    /// Inactive: where dialogs are made, and wait.
    Ref<SceneObject> m_stackContainer;

    /// The live dialogs, oldest first.
    std::vector<Ref<BaseDialog>> m_dialogs;
    DialogId m_currentDialgId = DialogId::None;

    /// The entry that is on screen (`m_hasPlaying`) or will be in the next frame.
    std::optional<QueDialogPayload> currentPayload;
    bool m_hasPlaying = false;
    std::deque<QueDialogPayload> m_queList;
    /// Requests that have no dialog yet; one is replayed each time the queue runs empty.
    std::deque<DialogRequest> m_dialogCache;
    std::vector<Spare> m_spares;
    /// The live dialogs that keep the screens off.
    int m_coveringCount = 0;
    /// While a flush runs the endings of what it dropped.
    bool m_flushing = false;
};

} // namespace quorvel
