/*
 * Adapts the base case opening to a reward without a summary. As the opening begins noteReward
 * remembers the reward, once the cards end or a skip's wait is over showFinish writes it to the
 * scene object's values, and at the close beforeClaim sends gold or gems off as an animation
 * event. The last two work from what noteReward stored, so it must have run before them.
 */
#include "game/cases/dialogs/LootBoxOpeningDailyReward.h"

#include "base/Strings.h"
#include "engine/scene/Binder.h"
#include "game/cases/animation/LootCardAnimationView.h"
#include "game/cases/animation/LootCaseAnimationView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quorvel {

REGISTER_COMPONENT(LootBoxOpeningDailyReward);

namespace {

struct Trail {
    LocalEvents event;
    std::string_view type;
    std::string_view term;
    std::string_view fallback;
    std::string_view placeholder;
};

constexpr Trail goldTrail{LocalEvents::AnimationEventFlyGoldTowards, "gold", "SHOP_RECEIVE_GOLD_MSG",
                          "You received {[GOLD_AMOUNT]} Gold", "{[GOLD_AMOUNT]}"};
constexpr Trail gemTrail{LocalEvents::AnimationEventFlyGemsTowards, "gem", "SHOP_RECEIVE_GEM_MSG",
                         "You received {[GEM_AMOUNT]} Gems", "{[GEM_AMOUNT]}"};

} // namespace

void LootBoxOpeningDailyReward::Show() {
    // The flag is set before the base call, so a repeated Show can't run ConstructData again and
    // queue the same reward twice.
    if (!std::exchange(m_shown, true))
        LootBoxOpeningDialogView::Show();
}

// Replaces the base version without calling it, so neither the summary's events nor the case's
// OnIntroDone are hooked up here.
void LootBoxOpeningDailyReward::setUp() {
    m_lootCaseView->OnExitDone.add(this, &LootBoxOpeningDailyReward::OnLootCaseExitDone);
    m_lootCaseView->OnTriggeredRewardRelease.add(this, &LootBoxOpeningDailyReward::OnReleaseNextReward);
    HandleFTUEHeader();
}

// With several rewards the last one wins, while m_resourceAmount keeps the last gold or gem
// amount.
void LootBoxOpeningDailyReward::noteReward(const std::shared_ptr<vOAnimationData>& data) {
    m_globalRewardType = data->RewardType;
    m_lastReward = data;
    if (data->RewardType == TypeIcon::gold || data->RewardType == TypeIcon::gem)
        m_resourceAmount = data->RewardAmount;
}

void LootBoxOpeningDailyReward::showFinish() {
    // With nothing noted, as after an empty rewards list, the finish values stay untouched.
    if (!m_lastReward)
        return;
    const vOAnimationData& reward = *m_lastReward;
    const bool resource = reward.RewardType == TypeIcon::gold || reward.RewardType == TypeIcon::gem;
    object()->set("finishCard", reward.FrontCardImage ? reward.FrontCardImage.name() : std::string());
    object()->set("finishBorder", resource || reward.Rarity < 1 ? std::string("cue_border_neutral")
                                                                : fmt::format("cue_border_{}", reward.Rarity));
    object()->set("finishAmount",
                  resource ? "+" + QuorvelTools::AddCommaSeparator(static_cast<double>(reward.RewardAmount), true)
                           : reward.CountProgress);
    object()->set("finishName", strings::upper(reward.Name));
}

void LootBoxOpeningDailyReward::beforeClaim() {
    if (m_globalRewardType != TypeIcon::gold && m_globalRewardType != TypeIcon::gem)
        return;
    const Trail& trail = m_globalRewardType == TypeIcon::gold ? goldTrail : gemTrail;
    std::string message = QuorvelLocalization::Translate(trail.term, trail.fallback);
    const std::string amount = QuorvelTools::AddCommaSeparator(static_cast<double>(m_resourceAmount), true);
    // Only the first placeholder is replaced; a translation without one is sent as it is, with no
    // amount in it.
    if (const auto at = message.find(trail.placeholder); at != std::string::npos)
        message.replace(at, trail.placeholder.size(), amount);
    const nlohmann::ordered_json payload{{"type", trail.type}, {"message", message}};
    vOAnimationPayload animation;
    animation.Payload = payload.dump();
    applicationModel().BroadcastAnimationEvents({"", trail.event, animation, NavigationButtonId::Shop});
}

} // namespace quorvel
