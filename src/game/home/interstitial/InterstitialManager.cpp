/*
 * Runs the offer of one cue case from the request to the closed dialog. ShowInterstitial checks
 * the tutorial gate, SetKeys the stored 24-hour window, and ApplyTrigger spends that window and
 * asks the shop for its items. DoneShopData then finds the reel position and the offer's card and
 * asks for the case's content, whose answer leads to present, which opens the dialog. Card,
 * position and waiting flags stay in members between these steps, so they serve one request at a
 * time. A separate map holds cases queued for preview.
 */
#include "game/home/interstitial/InterstitialManager.h"

#include "base/Clock.h"
#include "base/DateText.h"
#include "base/Instances.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/shop/ReelSlotStart.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "game/shell/ApplicationStateManager.h"
#include "game/shop/ShopLocalService.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"
#include "platform/Preferences.h"

#include <fmt/format.h>

namespace quorvel {
namespace {

using State = ApplicationStateManager::ApplicationState;

/// The result's own first frames, which its offer's dialog made ahead keeps out of.
constexpr int resultBusyFrames = 2;

/// Whole seconds, so that a stored moment reads back to the same second.
std::string storedTime(std::int64_t millis) {
    // Integer division drops the milliseconds: 1,234,567 becomes 1,234,000.
    return dateText::utc(millis / 1000 * 1000);
}

// Text that does not parse reads as 0, a moment so long ago that the 24 hours count as over.
std::int64_t readTime(std::string_view key) {
    return dateText::parse(Preferences::getString(key)).value_or(0);
}

// Turns the case's parallel arrays into one item per slot. The type array sets the number of
// slots, and a shorter array is filled up with 0 or false: three types with two amounts give the
// third item an amount of 0.
std::shared_ptr<vOCueCasePayload> payloadOf(const CueCase& content) {
    auto payload = std::make_shared<vOCueCasePayload>();
    payload->CueCaseId = content.m_nCueCaseID;
    payload->CueCaseCover = content.m_nCover;
    // The dialog shows the rarity, so one outside the table shows as the nearest in it.
    payload->CueCaseRarity = static_cast<int>(content.category());
    payload->Type = content.m_anType;
    payload->SlotNumber = content.m_anSlotNumber;
    payload->Amount = content.m_anAmount;
    payload->LockedDrop = content.m_anLockedDrop;
    payload->LimitedEdition = content.m_abLimitedEdition;
    payload->CardRarities = content.cardCategories();
    // Starts false for a case without slots, which would otherwise count as gold only.
    bool goldOnly = !content.m_anType.empty();
    for (std::size_t slot = 0; slot < content.m_anType.size(); ++slot) {
        auto item = std::make_shared<vOAnimationData>();
        item->AType = content.m_anType[slot];
        item->RewardType = static_cast<TypeIcon>(content.m_anType[slot]);
        item->ASlotNumber = slot < content.m_anSlotNumber.size() ? content.m_anSlotNumber[slot] : 0;
        item->RewardAmount = slot < content.m_anAmount.size() ? content.m_anAmount[slot] : 0;
        item->CueId = slot < content.m_anLockedDrop.size() ? content.m_anLockedDrop[slot] : 0;
        item->ALocked = static_cast<int>(item->CueId);
        item->Rarity = slot < payload->CardRarities.size() ? payload->CardRarities[slot] : 0;
        item->IsLimitedEdition = slot < content.m_abLimitedEdition.size() && content.m_abLimitedEdition[slot];
        item->CommonType = std::string(nameOf(item->RewardType));
        item->RewardIndex = static_cast<int>(slot);
        goldOnly = goldOnly && item->RewardType == TypeIcon::gold;
        payload->AnimationList.push_back(std::move(item));
    }
    // The answer is known only after the last slot, so a second pass copies it into the items.
    payload->IsGoldOnlyCase = goldOnly;
    for (const auto& item : payload->AnimationList)
        item->IsGoldOnlyCase = goldOnly;
    return payload;
}

} // namespace

// The handlers hear every answer sent through these events, so each checks the waiting flag and
// the case id before acting.
InterstitialManager::InterstitialManager() {
    MessagePropegator2::PeekCueCaseContentOK.add(this, &InterstitialManager::peekCueCaseContentOK);
    MessagePropegator2::PeekCueCaseContentFailed.add(this, &InterstitialManager::peekCueCaseContentFailed);
}

InterstitialManager& InterstitialManager::Instance() {
    return instanceOf<InterstitialManager>();
}

void InterstitialManager::RunBasicTest() {
    QuorvelLogger::Log("InterstitialManager is running.");
}

// A player who is not eligible still gets InterstitialDone, at once, so that whoever waits for the
// end of the request can go on.
void InterstitialManager::ShowInterstitial() {
    if (!FTUEModule::GetInstance().IsEligibleForInterstitial) {
        dropPrepared();
        InterstitialDone();
        return;
    }
    SetKeys();
}

// Repeats the gates of ShowInterstitial and SetKeys without writing anything; a change to one side
// must be made on the other, or the dialog is made ahead for nothing or too late.
bool InterstitialManager::IsDue() const {
    if (!FTUEModule::GetInstance().IsEligibleForInterstitial)
        return false;
    if (!Preferences::hasKey(INTERSTITIAL_START_TIME_KEY) || Preferences::getInt(INTERSTITIAL_HAS_SHOWN) != 1)
        return true;
    // A trigger 23 hours ago gives 82,800,000, below the limit, so the offer is not due yet.
    const auto since = static_cast<double>(Clock::utcMillis() - readTime(INTERSTITIAL_LAST_TRIGGER_KEY));
    return since >= twentyFourHoursInMilliseconds;
}

// The dialog made here is either used by the following request or given back through dropPrepared.
void InterstitialManager::PrepareAfterMatch() {
    if (!IsDue())
        return;
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->MakeAhead(DialogId::InterstitialDialog, resultBusyFrames);
}

// Without a stored start time this is the first request: the keys are written with the shown mark
// at 0, and the same call goes on to ApplyTrigger.
void InterstitialManager::SetKeys() {
    const std::int64_t now = Clock::utcMillis();
    if (Preferences::hasKey(INTERSTITIAL_START_TIME_KEY)) {
        startTime = readTime(INTERSTITIAL_START_TIME_KEY);
        lastTriggerTime = readTime(INTERSTITIAL_LAST_TRIGGER_KEY);
        hasShownLog = Preferences::getInt(INTERSTITIAL_HAS_SHOWN) == 1;
        // Only the copy in memory is reset; ApplyTrigger then stores a new time along with the
        // mark.
        if (static_cast<double>(now - lastTriggerTime) >= twentyFourHoursInMilliseconds)
            hasShownLog = false;
    } else {
        startTime = lastTriggerTime = now;
        hasShownLog = false;
        Preferences::setString(INTERSTITIAL_START_TIME_KEY, storedTime(startTime));
        Preferences::setString(INTERSTITIAL_LAST_TRIGGER_KEY, storedTime(lastTriggerTime));
        Preferences::setInt(INTERSTITIAL_HAS_SHOWN, 0);
        Preferences::save();
    }
    if (hasShownLog) {
        dropPrepared();
        InterstitialDone();
    } else {
        ApplyTrigger();
    }
}

void InterstitialManager::ApplyTrigger() {
    // The window of 24 hours starts at every trigger, whether or not the offer ends up on screen.
    hasShownLog = true;
    lastTriggerTime = Clock::utcMillis();
    // Saved before the shop is asked, so that leaving the game while the answer is pending still
    // spends the window.
    Preferences::setString(INTERSTITIAL_LAST_TRIGGER_KEY, storedTime(lastTriggerTime));
    Preferences::setInt(INTERSTITIAL_HAS_SHOWN, 1);
    Preferences::save();
    // The offer is made ready while its shop data and its case's content are asked for.
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->MakeAhead(DialogId::InterstitialDialog, 0);
    ShopLocalService::Instance().GetAllShopItems(guarded(this, [this] { DoneShopData(); }));
}

// Goes on only when the case is featured and a card with offer id 24 exists. The column and index
// are kept because present builds the reel position's key from them.
void InterstitialManager::DoneShopData() {
    ShopLocalService& shop = ShopLocalService::Instance();
    const auto featured = shop.CheckIfPackageIsFeatured2(static_cast<int>(VORORUREV_LOOTCASE_ID));
    const auto& cards = shop.GetAllShopData();
    const auto card = std::ranges::find_if(cards, [](const auto& data) { return data->ShopOfferId == 24; });
    // Without the offer's card there is no expiry to show, so nothing opens.
    if (!featured || cards.empty() || card == cards.end()) {
        dropPrepared();
        InterstitialDone();
        return;
    }
    peekShopData = *card;
    m_featuredIndex = featured->index;
    m_featuredColumn = featured->column;
    // Both flags are set before the request, so that an answer arriving during the call is already
    // recognised.
    m_waitingForPeek = true;
    m_peekIsTest = false;
    CueCaseManager::getCueCaseManager().peekCueCaseContent(VORORUREV_LOOTCASE_ID);
}

void InterstitialManager::TestOpenInterstitial() {
    ShopLocalService::Instance().GetAllShopItems(guarded(this, [this] { DoneTestShopData(); }));
}

// Without card 24 the first card stands in, so the test can open with other shop data; front()
// needs the check for an empty list above.
void InterstitialManager::DoneTestShopData() {
    const auto& cards = ShopLocalService::Instance().GetAllShopData();
    if (cards.empty()) {
        InterstitialDone();
        return;
    }
    const auto card = std::ranges::find_if(cards, [](const auto& data) { return data->ShopOfferId == 24; });
    peekShopData = card != cards.end() ? *card : cards.front();
    m_featuredIndex = 0;
    m_featuredColumn = 0;
    m_waitingForPeek = true;
    m_peekIsTest = true;
    CueCaseManager::getCueCaseManager().peekCueCaseContent(VORORUREV_LOOTCASE_ID);
}

void InterstitialManager::peekCueCaseContentOK(const PeekedCueCaseRecord& peeked) {
    if (!m_waitingForPeek || peeked.cueCaseID != VORORUREV_LOOTCASE_ID)
        return;
    // Cleared first, so that a second answer for the same request does not open the offer again.
    m_waitingForPeek = false;
    // A real offer is announced before the application state changes and the dialog opens, a test
    // only afterwards.
    if (!m_peekIsTest)
        HasInterstitial();
    peekData = payloadOf(CueCase::from(peeked));
    present(m_peekIsTest);
    if (m_peekIsTest)
        HasInterstitial();
}

void InterstitialManager::peekCueCaseContentFailed(std::int64_t cueCaseID) {
    // No event: the sequence goes on after its own wait.
    if (m_waitingForPeek && cueCaseID == VORORUREV_LOOTCASE_ID) {
        // A success that comes after the failure is then ignored, as its prepared dialog has been
        // given back.
        m_waitingForPeek = false;
        dropPrepared();
    }
}

// Needs peekData, which peekCueCaseContentOK fills just before the call. A missing shop card is
// allowed and gives an expiry of 0.
void InterstitialManager::present(bool asTest) {
    InterstitialContent content;
    content.ShopData = peekShopData;
    content.AnimationList = peekData->AnimationList;
    content.LootboxRarity = static_cast<CueCategory>(peekData->CueCaseRarity);
    content.LootboxId = static_cast<int>(peekData->CueCaseId);
    content.LootboxCoverId = peekData->CueCaseCover;
    content.PeekData = peekData;
    content.ExpiryTimestamp = peekShopData ? peekShopData->EndTimestamp : 0;
    content.DurationIndex = m_featuredIndex;

    // The first showing of a reel position starts its clock; later showings of it go on from there.
    const std::string key = fmt::format("COL{}_{}", m_featuredColumn, m_featuredIndex);
    // Column 2 and index 1 give "COL2_1" and "COL2_1_DURATION". The first key only marks the
    // position as seen, so its presence counts and not its value; the second holds the start.
    const std::string durationKey = key + "_DURATION";
    if (Preferences::hasKey(key)) {
        content.DurationStart = ReelSlotStart::read(durationKey);
    } else {
        content.DurationStart = Clock::utcMillis();
        Preferences::setString(key, key);
        ReelSlotStart::store(durationKey, content.DurationStart);
        if (asTest)
            Preferences::save();
    }
    QuorvelLogger::Log("Callback Buy!");
    if (!asTest)
        ApplicationStateManager::Instance().SetApplicationState(State::IsInterstitialOn);
    // With no dialog manager the close handler runs directly, so that the state returns to None
    // and InterstitialDone still comes.
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->OpenInterstitial(std::move(content), guarded(this, [this] { OnCloseInterstitial(); }));
    else
        OnCloseInterstitial();
}

// Bypasses present, so no content is handed to the dialog and no reel clock is started.
void InterstitialManager::PostShowInterstitial() {
    ApplicationStateManager::Instance().SetApplicationState(State::IsInterstitialOn);
    LaunchInterstitialTest();
}

void InterstitialManager::LaunchInterstitialTest() {
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->OpenDialogAsMainModal(DialogId::InterstitialDialog, guarded(this, [this] { OnCloseInterstitial(); }));
}

// Counterpart of the MakeAhead calls in PrepareAfterMatch and ApplyTrigger, for requests that end
// without an offer.
void InterstitialManager::dropPrepared() {
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->DropAhead(DialogId::InterstitialDialog);
}

// The state is reset before the event, so that a state set by a listener of InterstitialDone is
// not overwritten.
void InterstitialManager::OnCloseInterstitial() {
    QuorvelLogger::Log("Called interstitial closed");
    ApplicationStateManager::Instance().SetApplicationState(State::None);
    InterstitialDone();
}

// Key and value are the same number, and try_emplace ignores one already queued, so a case waits
// at most once.
void InterstitialManager::AddPeekInterstitialAutomatically(int value) {
    peekInterstitials.try_emplace(value, value);
}

// The map is ordered by key, not by arrival: after adding 30 and then 12, the first call returns
// 12.
int InterstitialManager::GetPeekedInterstitial() {
    if (peekInterstitials.empty())
        return -1;
    // The pair is copied, not referenced, because the erase below destroys the entry while the log
    // and the return still need its values.
    const auto [key, value] = *peekInterstitials.begin();
    peekInterstitials.erase(peekInterstitials.begin());
    QuorvelLogger::Log("Transformed - Key: {}, Value: {}", key, value);
    return value;
}

// Takes out one particular case, wherever it stands in the order, and gives -1 when it is not
// queued.
int InterstitialManager::GetPeekedInterstitial(int key) {
    const auto found = peekInterstitials.find(key);
    if (found == peekInterstitials.end())
        return -1;
    const int value = found->second;
    peekInterstitials.erase(found);
    return value;
}

} // namespace quorvel
