import QtQuick
import Tindral

LeagueStatusStage {
    id: stage
    objectName: "ZorvenleaguePlayerStatusDialog"

    onTapped: view.call("OnClickTapHere")
    onClosed: view.call("ClickedClaim")

    Script {
        id: view
        type: "ZorvenleaguePlayerStatusDialogView"
        property Animator m_animHeading: stage.headerAnimator
        property Animator m_animBadge: stage.badgeAnimator
        property Animator m_animBodyText: stage.bodyAnimator
        property Animator m_animCase: stage.caseAnimator
        property Animator m_animBackHeader: stage.backHeaderAnimator
        property Animator m_animLargeArrow: stage.arrowAnimator
        property Item m_animHeadingHandler: stage.headerGroup
        property Item m_animBadgeHandler: stage.badgeGroup
        property Item m_animBodyTextHandler: stage.bodyGroup
        property Item m_animCaseHandler: stage.caseGroup
        property Item m_animBackHeaderHandler: stage.backHeaderGroup
        property Item m_animLargeArrowHandler: stage.arrowGroup
        property Item m_divisionInfo: stage.divisionLabel
        property Item m_tileInfo: stage.titleLabel
        property Item m_rewardInfo: stage.rewardLabel
        property Item m_badgeImage: stage.badgePicture
        property Item m_headerGo: stage.headerGroup
        property Item m_bodyTextGo: stage.bodyGroup
        property Item m_badgeGo: stage.badgeGroup
        property Item m_continueGo: stage.continueGroup
        property Item m_caseGo: stage.caseGroup
        property Item m_backHeaderGo: stage.backHeaderGroup
        property Item m_largeArrowGo: stage.arrowGroup
        property list<Item> m_mainHeaderList: stage.headings
        property list<Item> m_mainBackHeaderList: stage.backHeadings
        property Item m_dynamicPlayerAvatar: stage.avatar
    }
}
