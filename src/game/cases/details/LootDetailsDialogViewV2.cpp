/*
 * Shows what a loot case holds, how far the player has come towards it and what it costs to open
 * early. Show fills the contents and titles through ProcessPeek, sets the progress bars, then
 * starts a timer that runs CalculateTime every second. Each tick works out playerState and
 * eventState from the room's reward window, and UpdateBuyButton turns them, with m_didFinished,
 * into a visible or hidden buy button. The location data, AnimationList and the case's rarity and
 * cover have to be in place before Show. The two click handlers run the stored callbacks and close
 * the dialog, which stops the timer.
 */
#include "game/cases/details/LootDetailsDialogViewV2.h"

#include "base/Clock.h"
#include "base/Strings.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cases/details/RewardComponent.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/content/GameIconResource.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/content/LootboxesResource.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOCueCasePayload.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/records/vOShopCardData.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/model/tools/Saturating.h"
#include "game/shop/GemPrice.h"

#include <cmath>

namespace quorvel {

REGISTER_COMPONENT(LootDetailsDialogViewV2);

namespace {

using tindral::strings::upper;

constexpr double timerMs = 1000;
// Values of eventState: before the reward window, inside it, and after it or with no window at
// all.
constexpr int eventWaiting = 1;
constexpr int eventRunning = 2;
constexpr int eventOver = 3;
// Values of playerState, from comparing m_currentPlayerLevel with the room's unlock requirement.
constexpr int playerMeetsRequirement = 1;
constexpr int playerBelowRequirement = 2;

std::string amountText(std::int64_t amount) {
    return "x" + QuorvelTools::AddCommaSeparator(static_cast<double>(amount), true);
}

// The singular is used for exactly 1; every other total takes the plural.
std::string unit(std::int64_t total, const MessagesConfig::Message& one, const MessagesConfig::Message& many) {
    return QuorvelTools::AddCommaSeparator(static_cast<double>(total), true) + " " + (total == 1 ? one() : many());
}

// ALocked is more than a flag: ProcessPeek uses the same number as the bundle id of the guaranteed
// card.
bool isGuaranteed(const vOAnimationData& item) {
    return item.ALocked > 0;
}

std::string translate(std::string_view key, std::string_view fallback) {
    return QuorvelLocalization::Translate(key, fallback);
}

// Turns on the object at index and turns off the rest. An index outside the list, such as -1 from
// a rarity of 0, turns them all off. With no sprite given, the chosen object keeps the picture it
// has.
void showOnly(const std::vector<Ref<SceneObject>>& objects, int index, const Sprite* sprite = nullptr) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        objects[i]->setActive(chosen);
        if (chosen && sprite && *sprite)
            if (const auto image = objects[i]->component<Image>())
                image->setSprite(*sprite);
    }
}

} // namespace

// Builds the popup text from the case's items. Gold, gems and random cards are each summed into
// one line, in that order whatever the order of the items, while guaranteed cards get a line each
// in a block of their own. Items of 300 gold, 200 gold and 1 gem give a line for 500 coins ending
// in a comma, then one for 1 gem ending in a full stop. Returns an empty string when there is
// nothing to list.
std::string contentsSentences(const RecordList<vOAnimationData>& items) {
    int randomCards = 0;
    int gems = 0;
    int gold = 0;
    std::string guaranteed;
    for (const auto& item : items) {
        if (isGuaranteed(*item)) {
            // One line each, or two would run together as "x10 Epicx5 Rare".
            const std::string_view rarity = nameOf(static_cast<CueCategory>(item->Rarity));
            guaranteed += (guaranteed.empty() ? "" : "\n") + amountText(item->RewardAmount) + " " +
                          QuorvelLocalization::Translate(rarity, rarity);
            // Guaranteed cards stay out of the random card total, or they would be promised twice.
            continue;
        }
        // The totals are 32-bit, and a case of full slots must not run them over.
        const int amount = saturatingCast<int>(item->RewardAmount);
        // Items of any other type add nothing to the text.
        if (item->AType == static_cast<int>(TypeIcon::cuecard))
            randomCards = addSaturating(randomCards, amount);
        else if (item->AType == static_cast<int>(TypeIcon::gem))
            gems = addSaturating(gems, amount);
        else if (item->AType == static_cast<int>(TypeIcon::gold))
            gold = addSaturating(gold, amount);
    }
    // Leaves before the heading is written, so an empty case does not show a heading with nothing
    // under it.
    if (randomCards <= 0 && gems <= 0 && gold <= 0 && guaranteed.empty())
        return {};

    std::vector<std::string> lines;
    if (gold > 0)
        lines.push_back(unit(gold, MessagesConfig::MSG_COIN, MessagesConfig::MSG_COINS));
    if (gems > 0)
        lines.push_back(unit(gems, MessagesConfig::MSG_GEM, MessagesConfig::MSG_GEMS));
    if (randomCards > 0)
        lines.push_back(amountText(randomCards) + " " + MessagesConfig::MSG_TOTAL_RANDOM_CARDS());
    std::string text = MessagesConfig::MSG_YOU_WILL_GET() + "\n";
    // A comma and line break go between lines and a full stop after the last.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += lines[i] + (i + 1 < lines.size() ? ",\n" : ".");
    if (!guaranteed.empty())
        text += "\n\n" + MessagesConfig::MSG_GUARANTEED_CARDS() + "\n" + guaranteed;
    return text;
}

// Rounds down, then holds the result between 1 and 100: 2 of 3 gives 66, 1 of 300 gives 1 rather
// than 0, and 250 of 200 gives 100. The requirement must not be zero. Zero progress would also
// give 1, so the caller has to deal with both cases first.
int progressPercent(int progression, int requirement) {
    const float percent = static_cast<float>(progression) / static_cast<float>(requirement) * 100.0F;
    // Bounded before it becomes a whole number: a share far beyond the range of an int would not convert.
    return static_cast<int>(std::clamp(std::floor(percent), 1.0F, 100.0F));
}

// Parts bound as optional are tested for null wherever they are used; those bound as fields are
// dereferenced directly.
void LootDetailsDialogViewV2::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.optional("m_lootNameInfo", m_lootNameInfo);
    scene.optional("m_lootSubTypeInfo", m_lootSubTypeInfo);
    scene.optional("m_timerDisplayInfo", m_timerDisplayInfo);
    scene.optional("m_miniPopupMessageInfo", m_miniPopupMessageInfo);
    scene.optional("m_buyAmountButtonLabel", m_buyAmountButtonLabel);
    scene.optional("m_cardValueInfo", m_cardValueInfo);
    scene.optional("m_progressCountInfo", m_progressCountInfo);
    scene.field("m_progressGroup", m_progressGroup);
    scene.optional("m_shouldBeProgressDarkGreenBar", m_shouldBeProgressDarkGreenBar);
    scene.optional("m_currentProgressLightGreenBar", m_currentProgressLightGreenBar);
    scene.optional("barOuterShine", barOuterShine);
    scene.field("m_rewards", m_rewards);
    scene.field("m_lootBoxes", m_lootBoxes);
    scene.field("m_lootBoxCovers", m_lootBoxCovers);
    scene.field("m_lootBoxGlows", m_lootBoxGlows);
    scene.field("m_cardLiteView", m_cardLiteView);
    scene.field("m_cardImage", m_cardImage);
    scene.field("m_cardBorder", m_cardBorder);
    scene.field("m_miniPopupMessage", m_miniPopupMessage);
    scene.field("m_clockSet", m_clockSet);
    scene.field("m_buyBtnWithCoin", m_buyBtnWithCoin);
    scene.field("m_buyBtnOrdinary", m_buyBtnOrdinary);
    scene.field("m_goldEffectsContainer", m_goldEffectsContainer);
    scene.field("m_rewardAnimator", m_rewardAnimator);
    scene.field("m_vfxLegendary", m_vfxLegendary);
    scene.field("m_vfxUncommon", m_vfxUncommon);
    scene.field("m_vfxEpic", m_vfxEpic);
    scene.field("m_vfxRare", m_vfxRare);
    scene.handler("ClickedStartNow", &LootDetailsDialogViewV2::ClickedStartNow);
    scene.handler("ClickedBuy", &LootDetailsDialogViewV2::ClickedBuy);
    scene.handler("OnToggleMiniPopup", &LootDetailsDialogViewV2::OnToggleMiniPopup);
}

// The name set here stands until Show, where showTitles writes its own title over it. Null data is
// stored too, but leaves the label alone.
void LootDetailsDialogViewV2::SetLocationData(std::shared_ptr<vOLocationData> data) {
    m_locationData = std::move(data);
    if (m_locationData)
        SetLabelLootName(m_locationData->Name, "");
}

// Works like SetLocationData: the card's name is a first title that showTitles replaces.
void LootDetailsDialogViewV2::SetShopData(std::shared_ptr<vOShopCardData> data) {
    m_shopData = std::move(data);
    if (m_shopData)
        SetLabelLootName(m_shopData->CardName, "");
}

// Clearing before adding keeps at most one callback, so a reused dialog does not also run the one
// from its last use. An empty callback is ignored and the earlier one stays.
void LootDetailsDialogViewV2::OnGoToGameCallback(Action<> callback) {
    if (callback) {
        GoToGameCallback.clear();
        GoToGameCallback.add(std::move(callback));
    }
}

// Replaces the stored callback in the same way as OnGoToGameCallback, so one press cannot run two
// purchases.
void LootDetailsDialogViewV2::OnBuyCallback(Action<> callback) {
    if (callback) {
        BuyCallback.clear();
        BuyCallback.add(std::move(callback));
    }
}

void LootDetailsDialogViewV2::SetLabelLootName(std::string_view title, std::string_view subTypeTitle) {
    if (m_lootNameInfo)
        m_lootNameInfo->setPlainText(title);
    if (m_lootSubTypeInfo)
        m_lootSubTypeInfo->setPlainText(subTypeTitle);
}

// Fills m_currentPlayerLevel with a division id when leagues are on and with the profile's level
// otherwise. CalculateTime compares either one with the room's unlock requirement. With no profile
// the level is 0, which falls below any positive requirement.
void LootDetailsDialogViewV2::onStart() {
    m_isZorvenleagueOn = features().m_isZorvenleagueOn;
    if (m_isZorvenleagueOn) {
        // The own row is there only after a leaderboard has come; until then the league's division stands in.
        const auto& own = LeagueDataManager::Instance().GetPlayerData();
        m_currentPlayerLevel = own ? own->DivisionId : LeagueDataManager::Instance().GetDivisionId();
    } else {
        const auto profile = UserProfileManager::getUserProfileManager().getUserProfile();
        m_currentPlayerLevel = profile ? profile->getLevel() : 0;
    }
    ForceCloseMiniPopup();
}

void LootDetailsDialogViewV2::Show() {
    BaseDialog::Show();
    // Both buttons start hidden because a tick can return before it reaches UpdateBuyButton, for
    // instance when there is no room; a button from an earlier showing would then remain.
    m_buyBtnWithCoin->setActive(false);
    m_buyBtnOrdinary->setActive(false);
    ProcessPeek();
    // Has to run before the timer starts, since the first tick reads the m_didFinished set here.
    ProcessProgressBars();
    m_propagateData = true;
    // Showing the dialog twice must not leave two timers running.
    m_timer.cancel();
    m_timer = startRoutine(timer());
}

// Works before it waits, so the time and the button are right as soon as the dialog opens. The
// loop has no end of its own; cancelling m_timer stops it.
Routine LootDetailsDialogViewV2::timer() {
    while (true) {
        CalculateTime();
        co_await delay(timerMs);
    }
}

// Sorts the items into reward slots and the guaranteed card, then refreshes the case picture, the
// titles, the popup text and the effects. Slots and boxes are all hidden first, as an earlier case
// may have used more of them.
void LootDetailsDialogViewV2::ProcessPeek() {
    for (const auto& slot : m_rewards)
        slot->object()->setActive(false);
    for (const auto& box : m_lootBoxes)
        box->setActive(false);

    const vOAnimationData* guaranteed = nullptr;
    for (std::size_t i = 0; i < AnimationList.size(); ++i) {
        const vOAnimationData& item = *AnimationList[i];
        if (isGuaranteed(item)) {
            // If several items are guaranteed, the last one is the one shown on the card. The
            // pointer refers into AnimationList, which must not change while this method runs.
            guaranteed = &item;
            continue;
        }
        // Skips rather than stops: a guaranteed item may still follow after the slots have run
        // out. Slots go by the item's position, so with a guaranteed item second of three, slots 0
        // and 2 are filled and slot 1 stays hidden.
        if (i >= m_rewards.size())
            continue;
        RewardComponent& slot = *m_rewards[i];
        slot.object()->setActive(true);
        slot.SetValueOfReward(amountText(item.RewardAmount));
        if (const GameIconResource* icon = GameIconResource::Database::GetByCommonType(item.CommonType))
            slot.SetIconOfReward(icon->GameIconResourceSprite);
    }

    m_cardLiteView->setActive(guaranteed != nullptr);
    m_goldEffectsContainer->setActive(guaranteed != nullptr);
    if (guaranteed) {
        if (const CueListImageResource* cue = CueListImageResource::Database::GetCueByBundleId(guaranteed->ALocked))
            m_cardImage->setSprite(cue->GetCueCardSprite());
        // The border falls back to the neutral one outside 1 to 5, while the stars take the rarity
        // as it is.
        const int rarity = guaranteed->Rarity;
        m_cardBorder->setSprite(rarity >= 1 && rarity <= 5 ? "cue_border_" + std::to_string(rarity)
                                                           : std::string("cue_border_neutral"));
        m_cardLiteView->set("stars", rarity);
        if (m_cardValueInfo)
            m_cardValueInfo->setPlainText(amountText(guaranteed->RewardAmount));
    } else {
        // Clears the amount left by a case that did have a guaranteed card.
        if (m_cardValueInfo)
            m_cardValueInfo->setPlainText("");
        m_rewardAnimator->setTrigger("middle");
    }

    showCase();
    showTitles();

    // Kept in m_popupPayload as well as written to the popup, which may still be closed at this
    // point.
    m_popupPayload = contentsSentences(AnimationList);
    UpdatePopupMessage(m_popupPayload);

    const int rarity = static_cast<int>(LootboxRarity);
    // The order matters: entry i stands for rarity i + 2, so rarity 4 lights entry 2, the epic
    // effect. Rarity 1 has no effect, and without a guaranteed card none is lit.
    const std::vector<Ref<SceneObject>> effects{m_vfxUncommon, m_vfxRare, m_vfxEpic, m_vfxLegendary};
    for (std::size_t i = 0; i < effects.size(); ++i)
        effects[i]->setActive(guaranteed && rarity == static_cast<int>(i) + 2);
}

// Rarity is used twice: as the bundle id of the picture and, less 1, as the position of the box.
// If no resource is found, the box still shows with the picture it has.
void LootDetailsDialogViewV2::showCase() {
    const int rarity = static_cast<int>(LootboxRarity);
    const LootboxesResource* box = LootboxesResource::Database::GetLootboxesByBundleId(rarity);
    showOnly(m_lootBoxes, rarity - 1, box ? &box->LootImage : nullptr);
}

// Picks the cover, then the title and subtitle. A gold-only case is titled as currency. From
// rarity 3 up, a named cover gives the title, while a missing or "Random" cover gives the rarity's
// name over "MYSTERY CASE". Below 3 the title is the cover's name, and with no cover both labels
// are cleared.
void LootDetailsDialogViewV2::showTitles() {
    const int rarity = static_cast<int>(LootboxRarity);
    const std::string name(nameOf(LootboxRarity));
    // The upper-case form builds translation keys: a name of "Epic" gives the key "EPIC_CASE".
    const std::string NAME = upper(name);
    const bool goldOnly = PeekData && PeekData->IsGoldOnlyCase;
    // Gold-only cases and rarities below 3 need both rarity and id to find their cover; from 3 up
    // the id alone is enough.
    const LootBoxesCoverResource* cover =
        goldOnly || rarity < 3 ? LootBoxesCoverResource::Database::GetCoverByRarityAndId(rarity, LootboxCoverId)
                               : LootBoxesCoverResource::Database::GetCoverById(LootboxCoverId);

    std::string title;
    std::string subtitle;
    if (goldOnly) {
        title = upper(translate("GEN_CURRENCY", "CURRENCY"));
        subtitle = upper(translate(NAME + "_CASE", NAME + " CASE"));
    } else if (rarity >= 3 && cover && cover->CoverName != "Random") {
        title = upper(cover->GetLocalizedName());
        subtitle = upper(translate(NAME + "_CASE", NAME));
    } else if (rarity >= 3) {
        title = upper(translate(name, NAME));
        subtitle = upper(translate("SHOP_MYSTERY_CASE", "MYSTERY CASE"));
    } else if (cover) {
        title = upper(translate(cover->CoverName, upper(cover->CoverName)));
        subtitle = translate("SHOP_MYSTERY_CASE", "MYSTERY CASE");
    }
    SetLabelLootName(title, subtitle);

    // Null when no cover was found; showOnly then turns on the cover object without changing its
    // picture.
    const Sprite* picture = cover ? &cover->LootCoverImage : nullptr;
    showOnly(m_lootBoxCovers, rarity - 1, picture);
    for (std::size_t i = 0; i < m_lootBoxGlows.size(); ++i)
        m_lootBoxGlows[i]->setActive(static_cast<int>(i) == rarity - 1);
}

// Fills the light bar with the progress made and the dark bar with what it would be once
// RewardProgressFromWager is added. With 30 of 100 and 20 to come, the bars stand at 0.3 and 0.5,
// the text says 30% and the outer shine is off; with 70 to come the sum reaches 100 and the shine
// comes on. Also refreshes m_didFinished, which CalculateTime and UpdateBuyButton rely on.
void LootDetailsDialogViewV2::ProcessProgressBars() {
    const RoomPtr room = m_locationData ? m_locationData->CurrentRoom : nullptr;
    if (!room) {
        QuorvelLogger::Log("ProcessProgressBars: currentRoom is null:{}", "True");
        return;
    }
    const RoomReward& reward = room->getReward();
    const int p = reward.getProgression();
    const int r = reward.getProgressionRequirement();
    const int w = RewardProgressFromWager;
    // The test for a positive requirement comes first, so a zero never reaches the division.
    m_didFinished = r > 0 && static_cast<float>(p) / static_cast<float>(r) >= 1;
    const auto fill = [](const Ref<Image>& bar, float amount) {
        if (bar)
            bar->setFillAmount(amount);
    };
    // With no requirement there is no share to work out, so both bars are emptied before the
    // divisions below.
    if (r == 0) {
        fill(m_currentProgressLightGreenBar, 0);
        fill(m_shouldBeProgressDarkGreenBar, 0);
        return;
    }
    const auto requirement = static_cast<float>(r);
    fill(m_currentProgressLightGreenBar, p > 0 ? static_cast<float>(p) / requirement : 0);
    // Added in 64 bits, as two large ints could overflow.
    const std::int64_t afterMatch = std::int64_t{p} + w;
    fill(m_shouldBeProgressDarkGreenBar, static_cast<float>(afterMatch) / requirement);
    if (!m_progressCountInfo)
        return;
    // Progress that has not begun shows no figure; progressPercent would turn it into 1%.
    if (p <= 0) {
        m_progressCountInfo->setPlainText("");
        setActiveIfPresent(barOuterShine, false);
        return;
    }
    m_progressCountInfo->setPlainText(std::to_string(progressPercent(p, r)) + "%");
    setActiveIfPresent(barOuterShine, afterMatch >= r);
}

// One tick: places the present moment in the reward window and updates the time text, the progress
// group and the buy button to match. Without a room, everything stays as it was.
void LootDetailsDialogViewV2::CalculateTime() {
    const RoomPtr room = m_locationData ? m_locationData->CurrentRoom : nullptr;
    if (!room)
        return;
    const RoomReward& reward = room->getReward();
    const std::int64_t start = reward.getRewardStartTime();
    const std::int64_t end = reward.getRewardEndTime();
    playerState =
        m_currentPlayerLevel < room->getDivisionUnlockRequirement() ? playerBelowRequirement : playerMeetsRequirement;
    // An end of zero or less means there is no reward window, so nothing is counted down and the
    // event is treated as over.
    if (end <= 0) {
        m_clockSet->setActive(false);
        m_progressGroup->setActive(false);
        eventState = eventOver;
        return;
    }
    if (!m_timerDisplayInfo)
        return;
    const std::int64_t now = Clock::utcMillis();
    const std::string startsIn = QuorvelLocalization::Translate("GEN_STARTS_IN", "Starts in: ", true);
    // Both ends of the window belong to it, so the event still runs at the very moment of its end.
    if (start <= now && now <= end) {
        eventState = eventRunning;
        const TimeSpan left = QuorvelTools::GetRemainingTime(end);
        // The reward's progress is read again next to m_didFinished, because the flag is refreshed
        // only in the other branch. If the progress drops back after finishing, this test fails
        // and ProcessProgressBars there corrects the flag.
        if (m_didFinished && reward.getProgression() >= reward.getProgressionRequirement()) {
            m_clockSet->setActive(false);
            m_progressGroup->setActive(false);
            // A player who has finished has the rest of the window to wait out, so the time to its
            // end is shown as "Starts in", and the same wait sets the price on the button.
            m_timerDisplayInfo->setPlainText(startsIn + QuorvelTools::GetRemainingTimeFormat(left));
            UpdateBuyButton(left);
        } else {
            m_clockSet->setActive(false);
            m_progressGroup->setActive(true);
            // Run on every tick, so progress made while the dialog is open moves the bars and can
            // set m_didFinished.
            ProcessProgressBars();
            m_timerDisplayInfo->setPlainText(QuorvelLocalization::Translate("GEN_ENDS_IN", "Ends in: ", true) +
                                             QuorvelTools::GetRemainingTimeFormat(left));
            UpdateBuyButton(TimeSpan::zero());
        }
        // Reached when now equals end, or when the time runs out between the two readings of the
        // clock. The text is cleared instead of showing a spent countdown.
        if (left <= TimeSpan::zero()) {
            m_timerDisplayInfo->setPlainText("");
            UpdateBuyButton(TimeSpan::zero());
        }
    } else if (now < start) {
        eventState = eventWaiting;
        m_clockSet->setActive(true);
        m_progressGroup->setActive(false);
        m_timerDisplayInfo->setPlainText(startsIn + QuorvelTools::GetRemainingTimeFormat(TimeSpan(start - now)));
        // The price follows the time left until the start, so it is worked out afresh on every
        // tick.
        UpdateBuyButton(TimeSpan(start - now));
    } else {
        eventState = eventOver;
        m_timerDisplayInfo->setPlainText("");
    }
}

// Decides from playerState, eventState and m_didFinished whether the gem button shows; wait
// affects only the price on it. A player below the requirement, or an event that is over, hides
// both buttons. A running event offers the purchase only once the player has finished, and a
// waiting event offers it straight away. m_buyBtnOrdinary is hidden in each of these cases.
void LootDetailsDialogViewV2::UpdateBuyButton(TimeSpan wait) {
    QuorvelLogger::Log("PlayerState:{}, EventState:{}", playerState, eventState);
    const auto offer = [&] {
        m_buyBtnWithCoin->setActive(true);
        m_buyBtnOrdinary->setActive(false);
        if (m_buyAmountButtonLabel)
            m_buyAmountButtonLabel->setText(gemPriceText(QuorvelTools::GetGemValue(wait)));
    };
    const auto hideBoth = [&] {
        m_buyBtnWithCoin->setActive(false);
        m_buyBtnOrdinary->setActive(false);
    };
    if (playerState == playerBelowRequirement || (playerState == playerMeetsRequirement && eventState == eventOver))
        hideBoth();
    else if (playerState == playerMeetsRequirement && eventState == eventRunning)
        m_didFinished ? offer() : hideBoth();
    else if (playerState == playerMeetsRequirement && eventState == eventWaiting)
        offer();
}

void LootDetailsDialogViewV2::ClickedStartNow() {
    // Presses that arrive while the dialog closes are dropped, so the callback does not run again.
    if (isClosing())
        return;
    GoToGameCallback();
    OnClose();
}

void LootDetailsDialogViewV2::ClickedBuy() {
    // Without this, a quick second press could run BuyCallback twice.
    if (isClosing())
        return;
    BuyCallback();
    OnClose();
}

void LootDetailsDialogViewV2::OnToggleMiniPopup() {
    m_popupEnabled = !m_popupEnabled;
    ShowMiniPopup(m_popupEnabled);
}

void LootDetailsDialogViewV2::ShowMiniPopup(bool shown) {
    m_miniPopupMessage->setActive(shown);
}

// Resets the flag along with the popup. If it stayed true, the next toggle would turn it to false
// and the press would seem to do nothing.
void LootDetailsDialogViewV2::ForceCloseMiniPopup() {
    m_popupEnabled = false;
    ShowMiniPopup(false);
}

void LootDetailsDialogViewV2::UpdatePopupMessage(std::string_view message) {
    if (m_miniPopupMessageInfo)
        m_miniPopupMessageInfo->setPlainText(message);
}

void LootDetailsDialogViewV2::OnClose() {
    // Closing may be asked for more than once, for example by a click handler and the exit button;
    // the steps below run for the first request.
    if (isClosing())
        return;
    m_propagateData = false;
    // Stopped before the base class closes the dialog, so no further tick changes the buttons or
    // texts while it goes away.
    m_timer.cancel();
    BaseDialog::OnClose();
}

} // namespace quorvel
