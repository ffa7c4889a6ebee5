#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "game/model/content/TypeIcon.h"

#include <memory>
#include <string>
#include <vector>

namespace tindral {
class SceneValue;
}

namespace quorvel {

struct vOAnimationData;

/// Made-up rewards that a developer lays on an opening dialog to look at its cards without a case from the server.
class LootRewardsTest : public Component {
public:
    struct TestData {
        int ID = 0;
        std::string CueName;
        /// The rarity's number, as text.
        std::string CueRarity;
        std::string Family;
        TypeIcon RewardType = TypeIcon::none;
        Sprite FrontImage;
        Sprite BackImage;
        int RewardAmount = 0;
        std::string DetailsProgress;
    };

    const std::vector<TestData>& GetRewards() const { return myTestList; }
    /// A card's record: a cue by its display name and rarity, or the gold or gem resource.
    static std::shared_ptr<vOAnimationData> ToRecord(const TestData& entry);

    std::vector<TestData> myTestList;

protected:
    void bind(Binder& scene) override;
};

/// From a JavaScript object with the record's member names; the reward type by its number or its name.
void readField(const tindral::SceneValue& value, LootRewardsTest::TestData& field);

} // namespace quorvel
