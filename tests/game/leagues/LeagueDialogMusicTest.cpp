#include "game/leagues/ZorvenleaguePayload.h"
#include "game/leagues/dialogs/LeagueDialogRequests.h"
#include "game/model/records/vODivisionData.h"
#include "game/ui/UiTest.h"
#include "game/ui/sound/AudioManager.h"

#include <fmt/format.h>

namespace quorvel {
namespace {

/// Runs its ending late in the next frame: after the dialogs' update, which shows what is queued, and before the end
/// of that frame.
class LateEnding : public Component {
public:
    std::function<void()> ending;

protected:
    void onLateUpdate() override {
        if (const auto end = std::exchange(ending, {}))
            end();
    }
};

REGISTER_COMPONENT(LateEnding);

class LeagueDialogMusic : public UiTest {
protected:
    LeagueDialogMusic() { late = build(R"(Node { Script { type: "LateEnding" } })")->component<LateEnding>(); }

    static void wait(double seconds) {
        for (double passed = 0; passed < seconds; passed += Clock::frameSeconds)
            Application::step();
    }

    static void request(DialogId id) {
        auto division = std::make_shared<vODivisionData>();
        division->DivisionId = 4;
        division->DivisionName = "SILVER";
        LeagueDialogRequests::open(
            {.DivisionData = division, .DialogType = id, .PromotionType = PromotionType::Promotion}, {});
    }

    Ref<LateEnding> late;
};

// A league dialog takes the menu's music away for its own sting: however it goes, and also when it goes in the frame
// that showed it, the menu has its music back, and a dialog that went at once plays no sting over it.
TEST_F(LeagueDialogMusic, TheMenuHasItsMusicBackHoweverALeagueDialogGoes) {
    using Ending = std::function<void(DialogManager&, DialogId)>;
    const std::pair<std::string_view, Ending> endings[] = {
        {"its close", [](DialogManager& manager, DialogId id) { manager.findDialog(id)->OnClose(); }},
        {"CloseAllDialog", [](DialogManager& manager, DialogId) { manager.CloseAllDialog(); }},
        {"a flush", [](DialogManager& manager, DialogId) { manager.CloseAllAndFlush(); }},
    };
    constexpr std::string_view sting = "STNG_Promotion_v01b";
    AudioManager& audio = AudioManager::Instance();
    for (const DialogId id : {DialogId::ZorvenleaguePlayerStatusDialog, DialogId::ZorvenleaguePlayerStatusDialogV2,
                              DialogId::ZorvenleaguePlayerPromotionDialog})
        for (const bool atOnce : {false, true})
            for (const auto& [way, end] : endings) {
                SCOPED_TRACE(fmt::format("{} by {}{}", nameOf(id), way, atOnce ? " in its first frame" : ""));
                audio.PlayMenuBGM();
                wait(3);
                request(id);
                if (atOnce) {
                    late->ending = [this, id, &end] {
                        ASSERT_TRUE(dialogs->IsDisplayed(id));
                        end(*dialogs, id);
                    };
                    Application::step();
                    EXPECT_FALSE(audio.IsAudioPlaying(sting));
                } else {
                    wait(3);
                    ASSERT_TRUE(dialogs->IsDisplayed(id));
                    EXPECT_FALSE(audio.IsAudioPlaying(AudioManager::m_defaultBGM));
                    end(*dialogs, id);
                }
                wait(3);
                EXPECT_FALSE(dialogs->findDialog(id));
                EXPECT_TRUE(audio.IsAudioPlaying(AudioManager::m_defaultBGM));
            }
}

} // namespace
} // namespace quorvel
