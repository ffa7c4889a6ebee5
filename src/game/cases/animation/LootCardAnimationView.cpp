/*
 * Fills one reward card from bound data and drives its animators and sounds. SetAnimationData or
 * SetData stores the reward type, rarity and amount, and these choose the sounds and the widget
 * group. Show then starts the intro, and the handlers registered in bind carry the sequence on
 * from there: idle, sounds, banners and the exit event. isSpecial is worked out as the intro
 * starts and is read again for the idle and league triggers, so data has to be bound before Show.
 */
#include "game/cases/animation/LootCardAnimationView.h"

#include "base/Strings.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/hud/cuepanel/InGameCueStarView.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/BadgeResource.h"
#include "game/model/content/CueBorder.h"
#include "game/model/leagues/ZLDivision.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/sound/AudioManager.h"
#include "game/ui/text/EnumHelper.h"

#include <array>
#include <climits>
#include <optional>

namespace quorvel {

REGISTER_COMPONENT(LootCardAnimationView);

namespace {

// Both ends are inclusive, and the view points at a string literal, so copying a range is cheap
// and leaves nothing to own.
struct AmountRange {
    int from;
    int to;
    std::string_view sound;
};
using AmountRanges = std::array<AmountRange, 3>;

// Nine copies give the small sound and ten the medium one; INT_MAX leaves the last range open at
// the top.
constexpr AmountRanges cardRanges{
    {{5, 9, "sfx_copy_small"}, {10, 49, "sfx_copy_medium"}, {50, INT_MAX, "sfx_copy_large"}}};
constexpr AmountRanges coinRanges{
    {{50, 49'000, "sfx_copy_small"}, {50'000, 1'000'000, "sfx_copy_medium"}, {1'000'001, INT_MAX, "sfx_copy_large"}}};
constexpr AmountRanges gemRanges{
    {{5, 99, "sfx_copy_small"}, {100, 999, "sfx_copy_medium"}, {1000, INT_MAX, "sfx_copy_large"}}};

// Plays the sound of the first range that holds the amount and stops there, so one call gives at
// most one sound. An amount below the first range, such as 4 cards, is silent.
void PlaySfxBasedOnAmount(int amount, const AmountRanges& ranges) {
    for (const AmountRange& range : ranges)
        if (amount >= range.from && amount <= range.to) {
            AudioManager::Instance().PlaySfx(range.sound);
            return;
        }
}

// The rarity is used directly as the index, with slot 0 only filling the place before 1. Rarities
// 1 and 2 share a sound. Outside 1 to 5 the result is an empty view, which StartAnimationGlobal
// takes as no sound.
std::string_view raritySound(int rarity) {
    static constexpr std::string_view sounds[] = {"",
                                                  "sfx_rarity_common_uncommon",
                                                  "sfx_rarity_common_uncommon",
                                                  "sfx_rarity_rare",
                                                  "sfx_rarity_epic",
                                                  "sfx_rarity_legendary"};
    return rarity >= 1 && rarity <= 5 ? sounds[rarity] : std::string_view{};
}

// Lets callers toggle an object bound as optional without testing the reference themselves.
void setActiveIf(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->setActive(active);
}

// Narrows by saturating instead of wrapping: 3,000,000,000 becomes 2,147,483,647, which still
// lands in the open top range of the sound tables rather than turning negative.
int clampedAmount(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, INT_MIN, INT_MAX));
}

} // namespace

// The strings tie this class to the scene, so renaming a member or handler here means renaming it
// there too. Members bound with optional are tested before use in this code, while those bound
// with field are used directly; moving one from field to optional calls for a check at each use.
void LootCardAnimationView::bind(Binder& scene) {
    scene.field("m_animator", m_animator);
    scene.optional("m_zorvenleagueAnimator", m_zorvenleagueAnimator);
    scene.optional("m_limitedEditionAnimator", m_limitedEditionAnimator);
    scene.field("m_coinAmountRewardInfo", m_coinAmountRewardInfo);
    scene.field("m_cardPlusInfo", m_cardPlusInfo);
    scene.field("m_cardNameInfo", m_cardNameInfo);
    scene.field("m_cardTypeInfo", m_cardTypeInfo);
    scene.field("m_frontOuterBorder", m_frontOuterBorder);
    scene.field("m_frontImage", m_frontImage);
    scene.optional("m_newRedTag", m_newRedTag);
    scene.field("m_typeProgress", m_typeProgress);
    scene.field("m_typeCoin", m_typeCoin);
    scene.field("m_typeStars", m_typeStars);
    scene.optional("m_rarityVfx", m_rarityVfx);
    scene.optional("m_badgeImage", m_badgeImage);
    scene.optional("m_divisionInfo", m_divisionInfo);
    scene.optional("m_divisionHeader", m_divisionHeader);
    scene.handler("IntroDone", &LootCardAnimationView::IntroDone);
    scene.handler("ExitDone", &LootCardAnimationView::ExitDone);
    scene.handler("StartAnimationGlobal", &LootCardAnimationView::StartAnimationGlobal);
    scene.handler("PlayItemCopySFX", &LootCardAnimationView::PlayItemCopySFX);
    scene.handler("ShowWithZorvenLeague", &LootCardAnimationView::ShowWithZorvenLeague);
    scene.handler("ShowWithLimitedEdition", &LootCardAnimationView::ShowWithLimitedEdition);
    scene.handler("ShowBothWithZorvenleagueAndLimitedEdition",
                  &LootCardAnimationView::ShowBothWithZorvenleagueAndLimitedEdition);
}

// The tag starts hidden on each enable, and Show hides it as well, so SetShowNewRedTag(true) takes
// visible effect only when it is called after Show.
void LootCardAnimationView::onEnable() {
    setActiveIf(m_newRedTag, false);
}

// Stores the reward and fills the widgets from it. Null data clears the stored reward and returns,
// leaving the widgets, RewardType, Rarity and itemAmount as they were.
void LootCardAnimationView::SetAnimationData(std::shared_ptr<vOAnimationData> data) {
    m_animationData = std::move(data);
    if (!m_animationData)
        return;
    const vOAnimationData& card = *m_animationData;
    // A slot of random cards keeps the card's back.
    if (card.FrontCardImage)
        m_frontImage->setSprite(card.FrontCardImage);
    // The text is made from the full 64-bit amount, while itemAmount below holds the clamped one
    // and only serves to pick the copy sound.
    m_coinAmountRewardInfo->setPlainText(
        QuorvelTools::AddCommaSeparator(static_cast<double>(card.RewardAmount), false));
    itemAmount = clampedAmount(card.RewardAmount);
    m_cardPlusInfo->setPlainText(card.CountProgress);
    m_cardNameInfo->setPlainText(strings::upper(card.Name));
    Rarity = card.Rarity;
    // Gold and gems take their own group and sounds.
    if (card.RewardType == TypeIcon::gold)
        RewardType = quorvel::RewardType::Coins;
    else if (card.RewardType == TypeIcon::gem)
        RewardType = quorvel::RewardType::Diamonds;

    // Anything but a cue card has no rarity to display, so it gets the resource label and its
    // stars are switched off.
    if (card.RewardType != TypeIcon::cuecard) {
        m_cardTypeInfo->setPlainText(QuorvelLocalization::Translate("GEN_RESOURCE", "Resource"));
        m_typeStars->DeactivateAllStars();
        m_typeStars->DeactivateAllStarRenderers();
    } else {
        showRarity(card.Rarity);
    }

    // Badge and bonus text need both the feature switch and a division above 0. Each widget is
    // tested separately, so a scene may have one without the other.
    if (features().m_isZorvenleagueOn && card.DivisionId > 0) {
        const auto* badge = BadgeResource::Database::GetBadgeFrameById(card.DivisionId);
        if (badge && m_badgeImage)
            m_badgeImage->setSprite(badge->BadgeImage);
        if (m_divisionInfo)
            m_divisionInfo->setPlainText(strings::upper(QuorvelTools::GetTranslatedDivisionNameById(card.DivisionId) +
                                                        " " + QuorvelLocalization::Translate("GEN_BONUS", "BONUS")));
    }
}

// Applies border, label colour, label text and stars for a rarity; both binding paths use it. A
// rarity with no border entry keeps the border already shown.
void LootCardAnimationView::showRarity(int rarity) {
    if (const auto* border = CueBorder::Database::GetCueBorderById(rarity))
        m_frontOuterBorder->setSprite(border->GetSprite());
    m_cardTypeInfo->setColor(QuorvelTools::HexToColorNoAlpha(QuorvelTools::GetRarityColors(rarity)));
    // The category name serves as the translation key and is passed as the second argument too.
    const std::string_view name = nameOf(static_cast<CueCategory>(rarity));
    m_cardTypeInfo->setPlainText(strings::upper(QuorvelLocalization::Translate(name, name)));
    m_typeStars->object()->setActive(true);
    m_typeStars->Show();
    // Stars are cleared before the count is applied, so a view that showed 5 stars and now gets
    // rarity 3 does not depend on what was lit before.
    m_typeStars->DeactivateAllStars();
    m_typeStars->ActivateStarRendererCount(rarity, true);
}

// Keys that are absent leave their widgets and fields untouched. This path does not set
// m_animationData; with none bound, StartIntroAnimation picks the plain intro without the rarity
// glow, and StartAnimationGlobal stops before the banners.
void LootCardAnimationView::SetData(std::map<std::string, SceneValue> data) {
    m_data = std::move(data);
    // The returned pointer refers into m_data, so it stays valid only while the map is not
    // replaced or its entry erased.
    const auto value = [this](const char* key) -> const SceneValue* {
        const auto found = m_data.find(key);
        return found == m_data.end() ? nullptr : &found->second;
    };
    if (const auto* sprite = value("spritecard"))
        m_frontImage->setSprite(sprite->text());
    if (const auto* amount = value("rewardamount")) {
        itemAmount = static_cast<int>(amount->number());
        m_coinAmountRewardInfo->setPlainText(QuorvelTools::AddCommaSeparator(itemAmount, false));
    }
    if (const auto* progress = value("detailsprogress"))
        m_cardPlusInfo->setPlainText(progress->text());
    if (const auto* name = value("name"))
        m_cardNameInfo->setPlainText(strings::upper(name->text()));
    if (const auto* type = value("rewardtype")) {
        static constexpr std::pair<std::string_view, quorvel::RewardType> names[] = {
            {"Card", quorvel::RewardType::Card},
            {"Coins", quorvel::RewardType::Coins},
            {"Diamonds", quorvel::RewardType::Diamonds},
            {"Chips", quorvel::RewardType::Chips}};
        // A type name that matches no entry keeps the current RewardType, which is Card by
        // default.
        for (const auto& [typeName, member] : names)
            if (type->text() == typeName)
                RewardType = member;
    }
    // Tested after the type has been read, so a rarity sent along with "Coins" is ignored.
    if (RewardType == quorvel::RewardType::Card)
        if (const auto* rarity = value("rarity")) {
            // atoi gives 0 for text that does not begin with a number, so such a rarity is shown
            // as 0.
            Rarity = std::atoi(rarity->text().c_str());
            showRarity(Rarity);
        }
}

void LootCardAnimationView::SetShowNewRedTag(bool show) {
    m_showNewRedTag = show;
    setActiveIf(m_newRedTag, show);
}

// Picks the progress or the amount group once, on the first Show. The type must be bound by then,
// since a later change of RewardType does not switch the groups.
void LootCardAnimationView::Initialize() {
    if (std::exchange(m_initilized, true))
        return;
    const bool card = RewardType == quorvel::RewardType::Card;
    m_typeProgress->setActive(card);
    m_typeCoin->setActive(!card);
}

void LootCardAnimationView::Show() {
    Initialize();
    setActiveIf(m_newRedTag, false);
    setActive(true);
    StartIntroAnimation();
}

// Raises OnStartIntro first, then settles isSpecial and sets the intro trigger.
void LootCardAnimationView::StartIntroAnimation() {
    OnStartIntro(Ref<LootCardAnimationView>(this));
    const bool cueCard = m_animationData && m_animationData->RewardType == TypeIcon::cuecard;
    isSpecial = m_animationData && BreadcrumbsManager::Instance().cuesModule.isNewCard(m_animationData->CueId);
    // Until the tutorial is finished, every cue card gets the special intro, new or not.
    if (cueCard && !FTUEModule::Instance().HasFinishedFTUE)
        isSpecial = true;
    m_animator->setTrigger(isSpecial ? "intro_special" : "intro");
    if (cueCard)
        EnableEffectsPerRarity(Rarity, true);
}

// Shows the glow for rarities 1 to 5 and hides it for any other value or when on is false. The
// rarity is handed over before the object is activated, so it does not appear with an earlier
// tint.
void LootCardAnimationView::EnableEffectsPerRarity(int rarity, bool on) {
    if (!m_rarityVfx)
        return;
    const bool shown = on && rarity >= 1 && rarity <= 5;
    if (shown)
        m_rarityVfx->set("rarity", rarity);
    m_rarityVfx->setActive(shown);
}

// Uses the same isSpecial as the intro, so a card that came in with intro_special settles into
// idle_special.
void LootCardAnimationView::IntroDone() {
    m_animator->setTrigger(isSpecial ? "idle_special" : "idle");
}

void LootCardAnimationView::ExitDone() {
    OnExitDone(Ref<LootCardAnimationView>(this));
}

// Plays the reveal sound for the reward type, then starts the banners if data is bound and the
// flag is set. Chips have no sound.
void LootCardAnimationView::StartAnimationGlobal() {
    switch (RewardType) {
    case quorvel::RewardType::Card:
        if (const std::string_view sound = raritySound(Rarity); !sound.empty())
            AudioManager::Instance().PlaySfx(sound);
        break;
    case quorvel::RewardType::Coins:
        AudioManager::Instance().PlaySfx("sfx_coins");
        break;
    case quorvel::RewardType::Diamonds:
        AudioManager::Instance().PlaySfx("sfx_gems");
        break;
    case quorvel::RewardType::Chips:
        break;
    }
    if (!m_animationData || !TurnOnZorvenleagueFlag)
        return;
    SetDivisionHeaders(m_animationData->DivisionId);
    // A limited edition card with division 4 starts both banners, with division 0 only the limited
    // edition one. An ordinary card starts the league banner if its division is above 0, and
    // otherwise none.
    if (m_animationData->IsLimitedEdition) {
        if (m_animationData->DivisionId > 0)
            startLeagueBanner();
        startLimitedEditionBanner();
    } else if (m_animationData->DivisionId > 0) {
        startLeagueBanner();
    }
}

// Turns a division into an index into the headers: Grandmaster takes the last, Master the one
// before, and others their id minus 1. Id 3 with neither name gives index 2, division_header_3. An
// id that yields no index hides the header instead of leaving an old one up.
void LootCardAnimationView::SetDivisionHeaders(int divisionId) {
    // One header a division below Master, then Master's and Grandmaster's.
    static constexpr std::array<std::string_view, 7> headers{
        "division_header_1", "division_header_2", "division_header_3", "division_header_4",
        "division_header_5", "division_header_6", "division_header_9"};
    if (!m_divisionHeader)
        return;
    // Lowercased so that the prefix tests do not depend on how the description is capitalised.
    const std::string name = strings::lower(EnumHelper::GetEnumDescription(static_cast<ZLDivision>(divisionId)));
    std::optional<std::size_t> shown;
    if (name.starts_with("grandmaster"))
        shown = headers.size() - 1;
    else if (name.starts_with("master"))
        shown = headers.size() - 2;
    else if (divisionId >= 1 && static_cast<std::size_t>(divisionId) <= headers.size())
        shown = static_cast<std::size_t>(divisionId - 1);
    if (shown)
        m_divisionHeader->setSprite(headers[*shown]);
    m_divisionHeader->object()->setActive(shown.has_value());
}

// Reads isSpecial, so it has to run after StartIntroAnimation has set it for this card.
void LootCardAnimationView::startLeagueBanner() {
    if (m_zorvenleagueAnimator)
        m_zorvenleagueAnimator->setTrigger(isSpecial ? "intro_extended_zorvenleague" : "intro_zorvenleague");
}

void LootCardAnimationView::startLimitedEditionBanner() {
    if (m_limitedEditionAnimator)
        m_limitedEditionAnimator->setTrigger("intro_limitedEdition");
}

// This handler and the two below start their banners directly, without looking at
// TurnOnZorvenleagueFlag or the bound division.
void LootCardAnimationView::ShowWithZorvenLeague() {
    startLeagueBanner();
}

void LootCardAnimationView::ShowWithLimitedEdition() {
    startLimitedEditionBanner();
}

void LootCardAnimationView::ShowBothWithZorvenleagueAndLimitedEdition() {
    startLeagueBanner();
    startLimitedEditionBanner();
}

// Picks the table by reward type, since the same amount weighs differently: 100 is large for
// cards, small for coins and medium for gems.
void LootCardAnimationView::PlayItemCopySFX() {
    switch (RewardType) {
    case quorvel::RewardType::Card:
        return PlaySfxBasedOnAmount(itemAmount, cardRanges);
    case quorvel::RewardType::Coins:
        return PlaySfxBasedOnAmount(itemAmount, coinRanges);
    case quorvel::RewardType::Diamonds:
        return PlaySfxBasedOnAmount(itemAmount, gemRanges);
    case quorvel::RewardType::Chips:
        return;
    }
}

void LootCardAnimationView::StartExitAnimationAnimation() {
    m_animator->setTrigger("exit");
}

// Stops the main animator and then triggers hide. The league and limited edition animators are
// separate and have their own stop methods.
void LootCardAnimationView::StopAnimation() {
    m_animator->stop();
    m_animator->setTrigger("hide");
}

void LootCardAnimationView::StopZorvenLeagueAnimation() {
    if (m_zorvenleagueAnimator)
        m_zorvenleagueAnimator->setTrigger("hide_zorvenleague");
}

void LootCardAnimationView::StopLimitedEditionAnimation() {
    if (m_limitedEditionAnimator)
        m_limitedEditionAnimator->setTrigger("hide_limitedEdition");
}

} // namespace quorvel
