#include "driver/Gallery.h"
#include "driver/Sight.h"
#include "game/match/controls/CueScript.h"
#include "game/match/table/TableState.h"
#include "game/match/table/TableView.h"
#include "simulation/table/Table.h"

namespace quorvel {
namespace {

/// The cue and its shadow are drawn before, and so under, every part of the display they can reach.
void expectCueUnderDisplay() {
    const drive::Sight sight;
    const auto last = [&](std::string_view target) {
        const auto found = sight.find(target);
        if (found.empty())
            throw drive::Failure(fmt::format("{} is not on screen", target));
        return found.back();
    };
    const std::size_t cue = std::max(last("CueShadow"), last("Cue"));
    for (const char* part : {"InGameHud/Opponent", "InGameHud/Player", "SpinButton", "PowerBar", "AngleWheel"})
        if (last(part) < cue)
            throw drive::Failure(fmt::format("the cue is drawn over {}", part));
}

} // namespace

// A practice match with the cue ball near a corner and the cue drawn fully back, reaching past the table.
GALLERY_PAGE(MatchCueReach) {
    page.run("server preset regular");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader\ntap NS0/Play\nwait InGameHud/PrizePot\nseconds 3");
    struct Reach {
        float x, y, angle;
        const char* name;
    };
    const auto cue = findComponent<CueScript>();
    for (const Reach reach :
         {Reach{100, 45, -170, "opponent"}, Reach{100, 30, 80, "spin"}, Reach{-100, 0, -90, "power"}}) {
        TableState::Instance().m_cTable->getBalls().at(0).spot(reach.x, reach.y);
        findComponent<TableView>()->updateAllVisualPoolBalls();
        cue->setAngles(reach.angle, 0);
        cue->setPower(1);
        page.frames(2);
        expectCueUnderDisplay();
        page.shot(reach.name);
    }
}

} // namespace quorvel
