#pragma once

#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Image;
class Text;
} // namespace tindral

namespace quorvel {

class Room;
struct vORoomData;

/// Offers to start a room's next cue case at once, for gems.
class FastGameAccessDialogView : public BaseDialog {
public:
    /// Before it is shown.
    void SetRoomData(const std::shared_ptr<vORoomData>& data);
    void OnClickAccept() override;

    void OpenNotifier(DialogId id, int index) override;
    void CloseNotifier(DialogId id, int index) override;

    /// The lounge has started the case. The dialog is gone by then.
    Event<> UnlockCallback;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onUpdate() override { showTimeAndPrice(); }

private:
    void showTimeAndPrice();

    Ref<Image> m_progressBar;
    Ref<Text> m_timerDisplayInfo;
    Ref<Text> m_btnValueInfo;
    Ref<SceneObject> m_clockSet;

    std::shared_ptr<Room> m_room;
    std::int64_t m_startTime = 0;
    std::int64_t m_endTime = 0;
    int m_gemValue = 0;
};

} // namespace quorvel
