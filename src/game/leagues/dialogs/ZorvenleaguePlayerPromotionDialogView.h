#pragma once

#include "base/Task.h"
#include "engine/assets/Sprite.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Animator;
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class BasicAnimationHandler;
class DynamicAvatarView;
struct vOCueCasePayload;
struct vODivisionData;
struct vOLeaderboardData;
struct ZorvenleaguePayload;

/// A promotion that brings a cue case: heading, badge with its banner, the case, and a claim that opens it.
class ZorvenleaguePlayerPromotionDialogView : public BaseDialog {
public:
    const std::shared_ptr<vODivisionData>& DivisionData() const { return m_divisionData; }
    void SetDivisionData(std::shared_ptr<vODivisionData> data);
    void SetLeaderboardData(std::shared_ptr<vOLeaderboardData> data) { m_leaderBoardData = std::move(data); }
    void Fill(const ZorvenleaguePayload& payload);

    void Show() override;
    void Hide() override;
    /// Once the claim button has come in.
    void ClickedClaim();
    /// Claims at any point of the animation.
    void ClickedClose();
    void SetLootCase(std::int64_t id);
    void SetLootImage(int rarity, const Sprite& sprite);
    void SetBackgroundDivision(int divisionId);
    void SetDyamicAvatar(int divisionId);

    bool CanCollect() const { return m_canCollect; }

protected:
    void bind(Binder& scene) override;

private:
    Task present();
    void OnHeadingDone();
    void OnBadgeIntroDone();
    void OnBadgeGoUpDone(int id);
    void OnBadgeBannerOpenDone(int id);
    Task showCase();
    void OnCaseIntroDone();
    void OnCallClaimButtonDone(int id);
    void peeked(const vOCueCasePayload& payload);
    void collect();
    /// The division's case, whether or not its peek has been answered, or answered last; 0 for none.
    std::int64_t caseToOpen() const;
    /// Gives back the case's opening made ahead, where no case is opened after all.
    void dropCaseOpening();

    std::vector<Ref<SceneObject>> m_glows, m_cases, m_covers;
    Ref<Animator> m_animHeading, m_animBadge, m_animClaim, m_animCase;
    Ref<BasicAnimationHandler> m_animHeadingHandler, m_animBadgeHandler, m_animClaimHandler, m_animCaseHandler;
    Ref<Image> m_badgeImage, m_animBadgeImage;
    Ref<Text> m_divisionInfo;
    Ref<SceneObject> m_headerGo, m_caseGo, m_badgeGo, m_claimGo;
    std::vector<Ref<SceneObject>> m_headerBgList;
    Ref<DynamicAvatarView> m_dynamicAvatarView;

    bool m_didClicked = false;
    bool m_canCollect = false;
    bool m_isLootcaseReward = false;
    /// The case's opening is being made ahead for the claim.
    bool m_caseOpeningAhead = false;
    std::int64_t m_lootcaseId = 0;
    std::shared_ptr<vODivisionData> m_divisionData;
    std::shared_ptr<vOLeaderboardData> m_leaderBoardData;
};

} // namespace quorvel
