#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

struct vOGatedWagerData;
struct vOLocationData;

/// Answers a room card whether the equipped cue may play the room's highest wager.
class GatedWagerControllerView : public Component {
public:
    void SetHighestWagerIndex(int index) { m_highestWagerIndex = index; }
    bool IsInHighestWager(int wagerIndex) const { return wagerIndex >= m_highestWagerIndex; }
    /// Only the cue's level counts.
    bool IsClearedOnCueRequirements() const;
    void ShowGatedWagerPopup(const Action<>& ClickPlay, const Action<>& ClickLessPotMoneyActive);

    std::shared_ptr<vOLocationData> LocationData;
    std::shared_ptr<vOGatedWagerData> GatedWagerData;

private:
    int m_highestWagerIndex = 0;
};

} // namespace quorvel
