#pragma once

#include "base/Task.h"
#include "engine/scene/Template.h"
#include "game/ui/DialogId.h"

#include <deque>
#include <memory>

namespace quorvel {

/// Cards made ahead, while nothing is shown that needs them, for a template that is more than a frame's work to make.
///
/// They are made one after another, each over the frames it is given, under a holder that stays inactive, so that
/// nothing in them wakes before a card is taken and moved where it is active. A step is taken at the end of a frame,
/// and only in one that has not already made or freed many scene objects or opened a dialog (a screen or a dialog
/// being built, a tab filling its cards): such a frame is left as it is, and the step waits for the next quiet one.
/// What is quiet is counted in objects, never timed, so that the same run makes each card in the same frame.
class SpareCards {
public:
    struct Planned {
        Template card;
        /// A slice of its items in each but the last, where the rest of them and its scene objects are made. Always
        /// as many, so that which card is ready in which frame does not depend on the machine.
        int frames = 2;
        /// As many, or fewer, once the row waits on screen for its cards (`hurry`).
        int hurriedFrames = 2;
    };

    SpareCards() = default;
    SpareCards(const SpareCards&) = delete;
    SpareCards& operator=(const SpareCards&) = delete;
    ~SpareCards() { m_making.cancel(); }

    /// Starts making these, in this order, from the next frame on.
    void makeAhead(std::vector<Planned> cards, Ref<SceneObject> holder);
    /// The row shows and will want its cards as soon as its rooms are known: from the frame after this one, which
    /// shows it and is left as it is, each card is made over its hurried frames. A row that takes its cards only in the
    /// next frame leaves this one light, and the card under way takes its step in it too.
    void hurry(bool stepsThisFrame = false);
    /// A card of that template, still under the holder, finished now if it is being made; empty when none is left.
    Ref<SceneObject> take(const Template& card);
    /// Those of that template that are ready, being made or planned.
    int held(const Template& card) const;
    /// Stops making them, and gives back those that are made.
    void drop();
    /// Some row is making cards ahead: other work made ahead waits for it.
    static bool anyMaking();

private:
    Task makeAll();
    /// Waits for the end of a frame that carries no heavy work of its own.
    Task quietFrame();

    Ref<SceneObject> m_holder;
    std::deque<Planned> m_planned;
    Template m_currentCard;
    std::unique_ptr<TemplateInSteps> m_current;
    std::vector<std::pair<std::string, Ref<SceneObject>>> m_ready;
    Task m_making;
    /// The dialog last seen, and whether one asked for in the frame before is yet to show.
    DialogId m_dialog = DialogId::None;
    bool m_dialogDue = false;
    bool m_hurried = false;
    /// The frame in which the row came on screen.
    std::int64_t m_shownFrame = -1;
};

} // namespace quorvel
