/*
 * Shows a cue's statistics as rows of bars and numbers, and grows them from the present value to
 * the next one. UpdateStats turns the owned cue into CueVisualStats, copies the figures into the
 * public fields of the rows and redraws them at their starting state. StartPopulateData then
 * raises a flag on the rows shown, and from there each row advances on its own clock in onUpdate.
 * The figures must therefore be in place before the flag goes up, or the rows animate between
 * whatever their fields held before. A startup feature decides whether the precision row takes
 * part.
 */
#include "game/cues/rankup/PropertiesDetailsView.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cues/CueVisualStats.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"

#include <cmath>

namespace quorvel {

REGISTER_COMPONENT(PropertyDetails);
REGISTER_COMPONENT(PropertiesDetailsView);

namespace {

/// Two decimals, ties to even, without trailing zeros: 54.37 or 56.
std::string figure(float value) {
    // The value is scaled to hundredths, rounded to a whole number and scaled back: 54.366 becomes
    // 5436.6, then 5437, then 54.37.
    const double rounded = std::nearbyint(static_cast<double>(value) * 100) / 100;
    // A small negative value such as -0.004 rounds to negative zero, which compares equal to 0 and
    // is replaced by a plain 0, so no minus sign can reach the text.
    return QuorvelTools::AddCommaSeparator(rounded == 0 ? 0 : rounded);
}

} // namespace

// The two bars are required because their setters use them unchecked. The optional parts may be
// absent from a row, and each method that writes to one tests it first.
void PropertyDetails::bind(Binder& scene) {
    scene.field("m_predictionBar", m_predictionBar);
    scene.field("m_currentBar", m_currentBar);
    scene.optional("m_barMax", m_barMax);
    scene.optional("m_predictionInfo", m_predictionInfo);
    scene.optional("m_propertyInfo", m_propertyInfo);
    scene.optional("m_labelInfo", m_labelInfo);
}

void PropertyDetails::ChangeLabel(std::string_view text) const {
    if (m_labelInfo)
        m_labelInfo->setText(text);
}

// Draws both bars from the public fields, so CurrentValue, PredictedValue and TotalValue must be
// set beforehand.
void PropertyDetails::StartDefault() {
    m_currentProxyValue = 0;
    UpdateCurrentBar(CurrentValue);
    UpdatePredicitonBar();
}

// Fill amounts are fractions of TotalValue: a maximum of 66 on a scale of 99 fills two thirds.
// TotalValue is the divisor for all three bars and must not be zero.
void PropertyDetails::UpdateFinalMaxBar() const {
    if (m_barMax)
        m_barMax->setFillAmount(FinalMaxValue / TotalValue);
}

void PropertyDetails::UpdateCurrentBar(float value) const {
    m_currentBar->setFillAmount(value / TotalValue);
}

void PropertyDetails::UpdatePredicitonBar() const {
    m_predictionBar->setFillAmount(PredictedValue / TotalValue);
}

void PropertyDetails::UpdatePropertyValue(float value) const {
    if (m_propertyInfo)
        m_propertyInfo->setText(figure(value));
}

// Shows the gain still to come. At zero or below the text is blank, so the number disappears once
// the bar has reached its target.
void PropertyDetails::UpdatePredictedValue(float value) const {
    if (m_predictionInfo)
        m_predictionInfo->setText(value > 0 ? figure(value) : "");
}

// After DURATION has passed the steps continue, but the clamp in step holds the value at its
// target, so they draw the same state again.
void PropertyDetails::onUpdate() {
    if (StartUpdate)
        step(Clock::deltaTime());
}

// Advances by one frame's time whether or not StartUpdate is set. Calling it while onUpdate is
// also stepping counts that frame twice and shortens the animation.
void PropertyDetails::UpdateValues() {
    step(Clock::deltaTime());
}

// Interpolates linearly over DURATION. Going from 40 to 50, at 0.75 s the progress is 0.5, so the
// bar and its number stand at 45 and the remaining gain reads 5.
void PropertyDetails::step(float seconds) {
    m_elapsedTime += seconds;
    // The clamp stops a long last frame from carrying the value past PredictedValue.
    const float progress = std::clamp(m_elapsedTime / DURATION, 0.0F, 1.0F);
    m_currentProxyValue = CurrentValue + (PredictedValue - CurrentValue) * progress;
    UpdateCurrentBar(m_currentProxyValue);
    UpdatePropertyValue(m_currentProxyValue);
    UpdatePredictedValue(PredictedValue - m_currentProxyValue);
    UpdatePredicitonBar();
    if (m_elapsedTime >= DURATION)
        UpdatePropertyValue(m_currentProxyValue);
}

void PropertiesDetailsView::bind(Binder& scene) {
    scene.field("m_powerProperty", m_powerProperty);
    scene.field("m_spinProperty", m_spinProperty);
    scene.field("m_guidelineProperty", m_guidelineProperty);
    scene.field("m_timeProperty", m_timeProperty);
    scene.field("m_precisionProperty", m_precisionProperty);
    scene.optional("m_cueNameInfo", m_cueNameInfo);
    scene.optional("m_cueTierInfo", m_cueTierInfo);
}

// The precision row is hidden here when its feature is off; rows() and UpdateStats test the same
// flag, so the hidden row is neither filled nor animated.
void PropertiesDetailsView::onStart() {
    writeLabels();
    m_precisionProperty->object()->setActive(features().m_isCueControlOn);
}

std::vector<Ref<PropertyDetails>> PropertiesDetailsView::rows() const {
    std::vector<Ref<PropertyDetails>> shown{m_powerProperty, m_spinProperty, m_guidelineProperty, m_timeProperty};
    if (features().m_isCueControlOn)
        shown.push_back(m_precisionProperty);
    return shown;
}

// Also labels the precision row when it is hidden. That row takes the accuracy message, although
// the statistic it displays is CueVisualStats::Precision.
void PropertiesDetailsView::writeLabels() const {
    m_powerProperty->ChangeLabel(QuorvelTools::CapitalizeFirst(MessagesConfig::MSG_PROPERTY_POWER()));
    m_spinProperty->ChangeLabel(QuorvelTools::CapitalizeFirst(MessagesConfig::MSG_PROPERTY_SPIN()));
    m_guidelineProperty->ChangeLabel(QuorvelTools::CapitalizeFirst(MessagesConfig::MSG_PROPERTY_GUIDELINE()));
    m_timeProperty->ChangeLabel(QuorvelTools::CapitalizeFirst(MessagesConfig::MSG_PROPERTY_TIME()));
    m_precisionProperty->ChangeLabel(QuorvelTools::CapitalizeFirst(MessagesConfig::MSG_PROPERTY_ACCURACY()));
}

// A card without an owned cue has no figures to read, so the rows keep what they showed before.
void PropertiesDetailsView::UpdateStats(const vOCueCardData& data) {
    if (!data.InventoryCue)
        return;
    const InventoryCue& cue = *data.InventoryCue;
    const CueVisualStats visual = CueVisualStats::of(cue);
    const int rarity = static_cast<int>(cue.getRarity());
    QuorvelLogger::Log("RankUpV2 MaxVisual: Power: category:{}, maxLevel:{}, MaxPower:{}, VisualMax:{}", rarity,
                       rarity * 5, visual.stats[CueVisualStats::Power].max, visual.stats[CueVisualStats::Power].max);

    const bool precision = features().m_isCueControlOn;
    // Row names and statistic names do not match one to one: the guideline row shows Accuracy,
    // while the precision row shows Precision.
    const std::array<std::pair<Ref<PropertyDetails>, CueVisualStats::Stat>, 5> pairs{
        {{m_powerProperty, CueVisualStats::Power},
         {m_spinProperty, CueVisualStats::Spin},
         {m_guidelineProperty, CueVisualStats::Accuracy},
         {m_timeProperty, CueVisualStats::Time},
         {m_precisionProperty, CueVisualStats::Precision}}};
    for (const auto& [row, stat] : pairs) {
        if (row == m_precisionProperty && !precision)
            continue;
        const auto& values = visual.stats.at(stat);
        // The rows share one upper end of the scale, which makes the lengths of their bars
        // comparable with each other.
        row->TotalValue = static_cast<float>(CueVisualStats::high);
        row->PredictedValue = static_cast<float>(values.next);
        row->CurrentValue = static_cast<float>(values.current);
        row->FinalMaxValue = static_cast<float>(values.max);
        // The maximum bar has to be drawn here, since a row's StartDefault redraws just the
        // current and prediction bars.
        row->UpdateFinalMaxBar();
    }
    // Must follow the loop, because the reset draws from the fields that the loop has just
    // assigned.
    StartDefault();
}

// Raises a flag and nothing more, so a second call during the growth does not restart it.
void PropertiesDetailsView::StartPopulateData() const {
    for (const Ref<PropertyDetails>& row : rows())
        row->StartUpdate = true;
}

void PropertiesDetailsView::StartDefault() const {
    for (const Ref<PropertyDetails>& row : rows())
        row->StartDefault();
    writeLabels();
}

void PropertiesDetailsView::UpdateCueNameAndTier(std::string_view name, std::string_view tier) const {
    if (m_cueNameInfo)
        m_cueNameInfo->setText(name);
    if (m_cueTierInfo)
        m_cueTierInfo->setText(tier);
}

} // namespace quorvel
