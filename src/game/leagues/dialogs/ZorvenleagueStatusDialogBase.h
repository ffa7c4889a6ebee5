#pragma once

#include "game/leagues/model/PromotionType.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Animator;
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class AnimationStateHelper;
class BasicAnimationHandler;
class DynamicAvatarView;
struct vODivisionData;
struct vOLeaderboardData;
struct ZorvenleaguePayload;

/// What the two league status dialogs share: their groups, and how they show a division, its prize and the player.
class ZorvenleagueStatusDialogBase : public BaseDialog {
public:
    void SetTitle(std::string_view value);
    void SetBodyMessage(std::string_view /*value*/) {}
    virtual void SetPromotionState(PromotionType state) = 0;

    const std::shared_ptr<vODivisionData>& DivisionData() const { return m_divisionData; }
    virtual void SetDivisionData(std::shared_ptr<vODivisionData> data);
    const std::shared_ptr<vOLeaderboardData>& LeaderboardData() const { return m_leaderBoardData; }
    void SetLeaderboardData(std::shared_ptr<vOLeaderboardData> data);
    /// Fills it as its opener would.
    void Fill(const ZorvenleaguePayload& payload);

    void Hide() override;
    void OnClickTapHere();
    virtual void ClickedClaim();

    bool CanExit() const { return m_canExit; }

protected:
    void bind(Binder& scene) override;
    /// Takes its data from the queue when it comes up.
    void takeWaitingData();
    /// Registers the six groups of a sequence.
    void registerGroups(AnimationStateHelper& machine) const;
    void hideGroups() const;
    virtual void close();
    /// What the badge is captioned with.
    virtual std::string badgeName() const = 0;

    Ref<Animator> m_animHeading, m_animBadge, m_animBodyText, m_animCase, m_animBackHeader, m_animLargeArrow;
    Ref<BasicAnimationHandler> m_animHeadingHandler, m_animBadgeHandler, m_animBodyTextHandler, m_animCaseHandler,
        m_animBackHeaderHandler, m_animLargeArrowHandler;
    Ref<Text> m_divisionInfo;
    Ref<Text> m_tileInfo;
    Ref<Text> m_rewardInfo;
    Ref<Image> m_badgeImage;
    Ref<SceneObject> m_headerGo, m_bodyTextGo, m_badgeGo, m_continueGo, m_caseGo, m_backHeaderGo, m_largeArrowGo;
    std::vector<Ref<SceneObject>> m_mainHeaderList;
    std::vector<Ref<SceneObject>> m_mainBackHeaderList;
    Ref<DynamicAvatarView> m_dynamicPlayerAvatar;

    bool m_canExit = false;
    std::string m_textSuffix;
    std::int64_t m_rewardAmount = 0;
    std::shared_ptr<vODivisionData> m_divisionData;
    std::shared_ptr<vOLeaderboardData> m_leaderBoardData;

private:
    void SetBadgeImages(int divisionId);
    void SetResources();
    void SetAvatar(int divisionId);
};

/// Shows, of a list of headings by division, the one for this division: one each up to Platinum, then Master, then
/// Grandmaster. An index of -1 shows none.
int headingIndexOf(int divisionId, std::size_t headings);

} // namespace quorvel
