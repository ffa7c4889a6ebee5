// What happens when the room card's Play is pressed.
#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/home/RoomEventSequenceManager.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/match/GameScript.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vODivisionData.h"
#include "game/model/records/vOLeaderboardData.h"
#include "game/model/records/vORoomData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/rooms/GameSceneSwitch.h"
#include "game/rooms/card/GatedWagerControllerView.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/rooms/model/RoomManager.h"
#include "game/shell/CoreManager.h"
#include "game/shop/GoldTopUpOffer.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/tutorial/FTUERequirement.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/popups/RoomLockedPopup.h"

#include <algorithm>

namespace quorvel {

namespace {

// Replaces the entry fee in the match record of a practice room only. The card's own EntryFee
// stays as it was, and the balance checks use that one.
constexpr int practiceFee = 50;
/// Lets the bought gold arrive in the wallet first.
constexpr double playAfterTopUpMillis = 1000;

} // namespace

// The tests run from what forbids a press outright to what merely delays it, and the first that
// matches decides. A tutorial that blocks still lets the first room through. A held gated wager
// ends the press inside passGatedWager, which has shown its warning or popup by then. The booster
// dialog comes up only if a better booster is still to be had and the next match would not fill
// the case even with the boost; playing on from there goes through playOrOfferGold, so the gold is
// checked after the dialog and not before it.
void LocationCardView::OnClickActive() {
    if (m_isLocked || !hasRoom())
        QuorvelLogger::Log("FTUECheck: OnClickActive: IsLocked");
    else if (tutorialBlocks() && !CoreManager::IsFirstRoom(room().getRoomID()))
        QuorvelLogger::Log("FTUECheck: OnClickActive: Not FirstRoom");
    else if (HomeSequenceManager::GetInstance().IsFlowOngoing())
        QuorvelLogger::Log("FTUECheck: OnClickActive: Flow is ongoing");
    else if (features().m_gatedWagersOn && !passGatedWager())
        return;
    else if (m_boostable && !m_maxBooster && !m_forCompletion)
        openBoosterDialog(guarded(this, &LocationCardView::playOrOfferGold));
    else
        playOrOfferGold();
}

/// The first press on a wager that the cue may not play only warns; the next one explains.
bool LocationCardView::passGatedWager() {
    // The flag may already be up from stepWager or InitGatedWagers, in which case even the first
    // press on Play opens the popup. The refresh also hands the gate's data to m_gatedWagerView,
    // so it has to run before the popup is shown.
    if (m_gatedWagerFlagOn && IsGatedWagerRefreshed()) {
        // The popup gets two ways out: play this wager, or step down to the next lower one. The
        // first goes straight to ClickPlay, which checks lock, wagers and balance itself.
        m_gatedWagerView->ShowGatedWagerPopup(guarded(this, &LocationCardView::ClickPlay),
                                              guarded(this, &LocationCardView::ClickLessPotMoneyActive));
        return false;
    }
    if (m_gatedWagerFlagOn)
        QuorvelLogger::LogError("WARNING! NO GATED WAGER DETECTED!");
    // With no warning up, or no gate found for it, the gate is worked out afresh. Raising the flag
    // here is what makes the next press take the popup branch above.
    if (!isHeldAtGate())
        return true;
    SetGatedWagerWarning(true);
    return false;
}

void LocationCardView::playOrOfferGold() {
    // A negative balance counts as zero, so the top-up never asks for more than the fee. With a
    // fee of 500, a balance of 300 offers 200, and a balance of -40 offers 500.
    const std::int64_t gold = std::max<std::int64_t>(Wallet::getWallet().getBalance(CurrencyType::Chips), 0);
    if (gold < m_locationData->EntryFee) {
        offerGoldTopUp(static_cast<int>(m_locationData->EntryFee - gold), this);
        return;
    }
    // The overlay is touched only once the gold suffices, so a press that ends in a top-up offer
    // leaves the tutorial as it stands.
    if (const auto overlay = FTUEModule::Instance().GetApplicationFTUEView()) {
        if (tutorialBlocks())
            overlay->HideAllStates();
        // The last lesson points here, and goes once it is followed.
        else if (overlay->IsShowing())
            overlay->Hide();
    }
    ClickPlay();
}

void LocationCardView::GoldTopUpSuccess(int /*goldAmount*/, int /*gemCost*/) {
    // ClickPlay clears IsAllowDataMovement when it starts a match, so a second start from this
    // delayed call is dropped. The card must also still be active on screen. ClickPlay then tests
    // lock and balance anew, because both may have changed during the wait.
    after(this, playAfterTopUpMillis, [this] {
        // The player may have pressed Play again by now.
        if (IsAllowDataMovement && isActiveInHierarchy())
            ClickPlay();
    });
}

void LocationCardView::GoldTopUpFailed(int /*goldAmount*/, int /*gemCost*/, const std::string& /*reason*/) {
    showGoldTopUpFailed();
}

void LocationCardView::ClickPlay() {
    // A dialog opened from the card (the booster's, the gated wager's, a top-up) may close after the card has locked.
    if (m_isLocked || GetWagers().empty() ||
        !Wallet::getWallet().hasCurrency(CurrencyType::Chips, m_locationData->EntryFee))
        return;

    // The steps from here on depend on their order: the shared match record is filled first, then
    // completed and reported, and only then does the screen change and the wager selection reset.
    const RoomReward& reward = room().getReward();
    SetRoomData();
    RoomEventSequenceManager::Instance().AddPregame(room().getRoomID(), reward.getProgression(),
                                                    reward.getProgressionRequirement());
    // RoomManager must know this room and fee before its current wager is read back into the match
    // record below.
    SetCurrentRoomWager();
    FTUERequirement::GetInstance().FirstTimeStartSecondGame();

    vORoomData& match = *applicationModel().CurrentRoomData;
    match.ProgressDelta = rewardProgressFromWager;
    match.CurrentWager = RoomManager::getRoomManager().getCurrentWager();
    match.LootBoxId = reward.getLootboxID();
    match.WagerIndex = m_wagerIndex;
    match.CurrentRoomRewardProgression = reward.getProgression();
    match.ProgressRequirement = reward.getProgressionRequirement();
    match.Order = m_locationData->Order;
    match.IsPracticeRoom = m_locationData->IsPracticeRoom;
    // Has to follow SetRoomData, which writes the card's own fee into the same field.
    if (match.IsPracticeRoom)
        match.EntryFee = practiceFee;

    using std::to_string;
    AnalyticsManager::Instance().LocationClickActivePlay(
        m_locationData->RoomId, to_string(match.CurrentWager), to_string(match.LootBoxId), m_wagerIndex,
        to_string(reward.getProgression()), to_string(match.ProgressDelta), to_string(match.ProgressRequirement));
    QuorvelLogger::Log("OnPlay: RoomID:{}, WagerIndex:{}, CurrentWager:{}", match.RoomId, m_wagerIndex,
                       match.CurrentWager);

    ChangeScreen();
    // Resets the card to its last wager. This overwrites m_wagerIndex, CurrentWager and EntryFee,
    // so it must stay behind the match record and the analytics call, which need the wager that
    // was played.
    SetInitialIndex();
    // From now on FillData returns early, so updates no longer redraw this card until the flag is
    // set again.
    IsAllowDataMovement = false;
}

// Writes the room into the application's shared CurrentRoomData, which is created on first use and
// reused afterwards. Fields not set here keep what an earlier room or match left in them, so a
// caller that relies on another field must set it.
vORoomData& LocationCardView::describeRoom() {
    auto& data = applicationModel().CurrentRoomData;
    if (!data)
        data = std::make_shared<vORoomData>();
    data->RoomId = std::to_string(room().getRoomID());
    data->Name = m_locationData->Name;
    data->GameType = GameType::Normal;
    data->EntryFee = m_locationData->EntryFee;
    data->RoomName = m_locationData->RoomName;
    data->ImagePath = m_locationData->ImagePath;
    data->Room = m_locationData->CurrentRoom;
    return *data;
}

void LocationCardView::SetRoomData() {
    vORoomData& data = describeRoom();
    data.IsBoosterActive = m_boosted;
    // Without a chosen wager the record keeps its former TimeBeforeBot.
    if (const auto& wager = m_locationData->CurrentWager)
        data.TimeBeforeBot = static_cast<float>(wager->getTimeBeforeBot());
}

void LocationCardView::SetCurrentRoomWager() {
    std::vector<int> amounts;
    // The amounts keep the order of GetWagers, so an index on the card and an index in this list
    // mean the same wager. With no wagers the list is empty.
    std::ranges::transform(GetWagers(), std::back_inserter(amounts), &Wager::getWagerAmount);
    RoomManager::getRoomManager().setCurrentRoom(room().getRoomID(), std::move(amounts), m_currentFee);
}

void LocationCardView::ChangeScreen() {
    // An arcade room skips matchmaking and goes straight to the game, which is why its launch
    // parameters are set before the scene switches.
    if (!m_locationData->IsArcadeRoom) {
        changeScreen(ScreenNames::MatchMakingScreen);
        return;
    }
    GameScript::setGameLaunchParameters_Arcade();
    changeScreen(ScreenNames::GameScreen);
    GameSceneSwitch::Instance().SwitchToGame();
}

void LocationCardView::OnClickPassive() {
    if (tutorialBlocks() || !hasRoom())
        return;
    if (features().m_isZorvenleagueOn)
        ShowRoomLockedPopup();
    else
        PopupManager::GetInstance()->OpenPopup(PopupId::NoticePopup, {}, {}, MessagesConfig::MSG_ROOM_1(),
                                               MessagesConfig::MSG_ROOM_2(), true);
}

void LocationCardView::ShowRoomLockedPopup() {
    // A season room below its own division borrows from a room that is open already.
    const int required = std::max(sourceIf(IsSeasonRoom).RoomUnlockDivision, m_locationData->RoomUnlockDivision);
    // The popup needs both the division's score requirement and the player's gold, so nothing
    // opens while either is unavailable.
    const auto division = LeagueDataManager::Instance().GetDivisionInfo(required);
    const auto player = LeagueDataManager::Instance().GetPlayerData();
    if (!division || !player)
        return;

    const Ref<PopupManager> popups = PopupManager::GetInstance();
    const auto popup = popups->GetPopup<RoomLockedPopup>(PopupId::RoomLockedPopup);
    popup->SetTitle(MessagesConfig::MSG_ROOM_1());
    popup->SetDescription(MessagesConfig::MSG_ROOM_2());
    popup->SetImage(m_division_badge->sprite());
    // The header and the name both use the stricter of the two divisions: with 2 on the card and 4
    // on the source record, the popup names division 4.
    popup->SetDivisionHeader(required);
    popup->SetDivisionName(required);
    popup->SetSpecsInfo(player->GoldAmount, division->ScoreRequirement);
    popups->OpenPopup(PopupId::RoomLockedPopup);
}

} // namespace quorvel
