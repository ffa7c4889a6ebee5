/*
 * Turns made-up rewards from scene data into the animation records that cards are drawn from. The
 * scene's list is bound to `myTestList`, `readField` fills one entry from a scene object, and
 * `ToRecord` builds a fresh record from one entry, completing it from the cue resources. The entry
 * itself is not changed, so it can be converted again.
 */
#include "game/cases/animation/LootRewardsTest.h"

#include "engine/scene/Binder.h"
#include "game/model/content/CueListImageResource.h"
#include "game/model/records/vOAnimationData.h"
#include "game/model/tools/QuorvelTools.h"

#include <charconv>

namespace quorvel {

REGISTER_COMPONENT(LootRewardsTest);

void LootRewardsTest::bind(Binder& scene) {
    scene.field("myTestList", myTestList);
}

std::shared_ptr<vOAnimationData> LootRewardsTest::ToRecord(const TestData& entry) {
    auto record = std::make_shared<vOAnimationData>();
    record->RewardType = entry.RewardType;
    record->RewardAmount = entry.RewardAmount;
    record->CountProgress = entry.DetailsProgress.empty()
                                ? "x" + QuorvelTools::AddCommaSeparator(entry.RewardAmount, true)
                                : entry.DetailsProgress;
    record->DivisionId = -1;
    record->Name = entry.CueName;
    record->FrontCardImage = entry.FrontImage;
    if (entry.RewardType == TypeIcon::cuecard) {
        int rarity = 0;
        // The text "3" gives 3. Empty or non-numeric text leaves the 0 set above, because
        // from_chars does not touch its output on failure and does not throw.
        std::from_chars(entry.CueRarity.data(), entry.CueRarity.data() + entry.CueRarity.size(), rarity);
        record->Rarity = rarity;
        // An unknown display name is no error: the record keeps the entry's own front image and
        // the default CueId.
        if (const auto* cue = CueListImageResource::Database::GetCueByDisplayName(entry.CueName)) {
            record->FrontCardImage = cue->GetCueCardSprite();
            record->CueId = cue->BundleId;
        }
        return record;
    }
    // Whatever is neither a cue card nor a gem takes the gold resource, `none` included, while
    // RewardType keeps the entry's value.
    const CueListImageResource* resource = entry.RewardType == TypeIcon::gem
                                               ? CueListImageResource::Database::GetGemResource()
                                               : CueListImageResource::Database::GetGoldResource();
    record->Rarity = -1;
    // The resource's picture replaces the entry's, but its name only fills in for an empty
    // CueName.
    if (resource) {
        record->FrontCardImage = resource->GetCueCardSprite();
        if (record->Name.empty())
            record->Name = resource->GetLocalizedName();
    }
    return record;
}

void readField(const tindral::SceneValue& value, LootRewardsTest::TestData& field) {
    const auto read = [&value](std::string_view name, auto& member) {
        // A null member leaves the field as it was, so an entry needs to give only what differs
        // from the defaults.
        if (const tindral::SceneValue& found = value.member(name); !found.isNull())
            tindral::readField(found, member);
    };
    read("ID", field.ID);
    read("CueName", field.CueName);
    read("CueRarity", field.CueRarity);
    read("Family", field.Family);
    read("FrontImage", field.FrontImage);
    read("BackImage", field.BackImage);
    read("RewardAmount", field.RewardAmount);
    read("DetailsProgress", field.DetailsProgress);
    // A name has to match exactly, case included; an unknown one leaves RewardType unchanged.
    if (const tindral::SceneValue& type = value.member("RewardType");
        std::holds_alternative<std::string>(type.variant())) {
        static constexpr std::pair<std::string_view, TypeIcon> names[] = {
            {"gold", TypeIcon::gold}, {"gem", TypeIcon::gem}, {"cuecard", TypeIcon::cuecard}};
        for (const auto& [name, icon] : names)
            if (type.text() == name)
                field.RewardType = icon;
    } else if (!type.isNull()) {
        field.RewardType = static_cast<TypeIcon>(type.number());
    }
}

} // namespace quorvel
