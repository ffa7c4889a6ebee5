#pragma once

#include "game/match/controller/MatchScene.h"

namespace quorvel {

struct AddressableCue;
struct AddressableTable;

/// Dresses the cue and the table after the cue that is in play.
class MatchSkin {
public:
    static constexpr std::int64_t nDEFAULT_CUE_ID = 1;

    explicit MatchSkin(const MatchScene& scene) : m_scene(scene) {}

    /// False for a cue that the player does not own.
    bool preload(std::int64_t cueID);
    /// Cheap enough for every frame. An unknown cue is drawn as the default one.
    void updateCueGraphics(std::int64_t cueID);

private:
    void wear(std::shared_ptr<const AddressableCue> cue);
    void wear(std::shared_ptr<const AddressableTable> table);

    const MatchScene& m_scene;
    std::shared_ptr<const AddressableCue> m_cAddressableCue;
    std::shared_ptr<const AddressableTable> m_cAddressableTable;
};

} // namespace quorvel
