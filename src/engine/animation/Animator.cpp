/*
 * Plays one of an object's clips at a time, chosen by triggers, flags and the end of the clip
 * before. `bind` reads the clips from the scene and connects their events. `setTrigger` and
 * `setFlag` only record what they are told; `updateAll` later has each listed animator deliver the
 * events its clips raised and then make at most one transition. `play` and `rewind` switch at
 * once. The clips are Qt objects, started and stopped by method name.
 */
#include "engine/animation/Animator.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "base/Log.h"
#include "engine/qt/Conversions.h"
#include "engine/qt/SignalRelay.h"
#include "engine/qt/TreeBuilder.h"
#include "engine/scene/Binder.h"

#include <QQmlListReference>

namespace tindral {

REGISTER_COMPONENT(Animator);

// A clip's animation with the rules for entering and leaving it, which are read once, here.
struct AnimatorClip {
    explicit AnimatorClip(QObject& clip) : animation(&clip) {
        const auto read = [&](const char* property, auto& field) { readField(fromQt(clip.property(property)), field); };
        read("name", name);
        read("triggers", triggers);
        read("when", when);
        read("after", after);
        read("next", next);
        read("interruptible", interruptible);
    }

    bool isRunning() const { return animation && animation->property("running").toBool(); }
    bool answersTo(std::string_view trigger) const { return std::ranges::count(triggers, trigger) > 0; }
    // An empty `after` allows every state, also that of no clip.
    bool mayFollow(std::string_view state) const { return after.empty() || std::ranges::count(after, state) > 0; }

    // Becomes null if the animation is deleted.
    QPointer<QObject> animation;
    std::string name;
    std::vector<std::string> triggers;
    // The flag that starts the clip, or with a leading ! the flag whose absence does; empty for
    // neither.
    std::string when;
    std::vector<std::string> after;
    // The clip to enter when this one has run out; if empty, the animator stays here.
    std::string next;
    bool interruptible = true;
};

namespace {

// Animators enabled so far and not yet swept out by `updateAll`.
struct RunningAnimators {
    std::vector<Ref<Animator>> list;
};

/// Whom a `ClipEvent` calls: its target, or else every component beside the animator that has the handler.
std::vector<Component*> receiversOf(const QObject& event, const Animator& animator, const std::string& handler) {
    const SceneValue target = fromQt(event.property("target"));
    Ref<SceneObject> object;
    readField(target, object);
    const auto* script = std::get_if<Component*>(&target.variant());
    auto receivers = script ? std::vector{*script} : (object ? object : animator.object())->components();
    // This also drops an explicit target that lacks the handler.
    std::erase_if(receivers, [&](const Component* component) { return !component->hasHandler(handler); });
    return receivers;
}

} // namespace

// Defined here because destroying the clips needs the complete `AnimatorClip`.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::bind(Binder& scene) {
    scene.field("initial", m_initial);
    scene.field("ignoredTriggers", m_ignoredTriggers);

    ScriptPeer& peer = scene.peer();
    // Further properties are the settings and state of the clips themselves.
    const QMetaObject& type = *peer.script.metaObject();
    for (int index = 0; index < type.propertyCount(); ++index)
        peer.claimed.push_back(index);
    const QQmlListReference clips(&peer.script, peer.claim("clips").name());
    for (qsizetype index = 0; index < clips.count(); ++index) {
        // `m_current` points into this list, so the clips must stay in place once one has been
        // entered.
        m_clips.emplace_back(*clips.at(index));
        for (QObject* event : clips.at(index)->findChildren<QObject*>()) {
            const std::string handler = event->property("handler").toString().toStdString();
            if (handler.empty())
                continue;
            // Receivers and `value` are looked up at delivery, so changes made after binding
            // count.
            const Action<> deliver = [this, event, handler] {
                for (Component* receiver : receiversOf(*event, *this, handler))
                    receiver->callHandler(handler, fromQt(event->property("value")));
            };
            // The signal only queues the delivery; the handlers run later, from `update`.
            new SignalRelay(*event, SIGNAL(reached()),
                            guarded(this, [this, deliver] { m_dueEvents.push_back(deliver); }));
            peer.afterBinding.emplace_back([this, &peer, event, handler] {
                if (receiversOf(*event, *this, handler).empty())
                    peer.report("no component takes the clip event " + handler);
            });
        }
    }
    // Called only for the exception: a wrong name shows at binding and not in the middle of play.
    findClip(m_initial);
    for (const AnimatorClip& clip : m_clips)
        findClip(clip.next);
}

void Animator::onEnable() {
    auto& running = instanceOf<RunningAnimators>().list;
    // It is still listed if it was switched off and on again between two sweeps.
    if (std::ranges::count(running, Ref(this)) == 0)
        running.emplace_back(this);
    // Triggers set earlier in this frame survive, so one can be set just before the object is
    // activated.
    if (m_lastTriggerFrame != Clock::frameCount())
        m_triggers.clear();
    enter(findClip(m_initial));
}

void Animator::onDisable() {
    // Events already due are kept, and `update` still delivers them.
    enter(nullptr);
    m_triggers.clear();
}

bool Animator::hasTrigger(std::string_view trigger) const {
    return std::ranges::any_of(m_clips, [&](const AnimatorClip& clip) { return clip.answersTo(trigger); });
}

void Animator::setTrigger(std::string_view trigger) {
    if (!hasTrigger(trigger)) {
        if (std::ranges::count(m_ignoredTriggers, trigger) == 0)
            Log::fault(fmt::format("the animator of \"{}\" has no trigger \"{}\"", object()->path(), trigger));
        return;
    }
    // Without this, triggers that an inactive animator got in earlier frames would pass the frame
    // test in `onEnable` along with the new one.
    if (std::exchange(m_lastTriggerFrame, Clock::frameCount()) != Clock::frameCount() && !isActiveAndEnabled())
        m_triggers.clear();
    // A trigger is pending at most once, at the place of its latest setting.
    resetTrigger(trigger);
    m_triggers.emplace_back(trigger);
}

void Animator::resetTrigger(std::string_view trigger) {
    std::erase(m_triggers, trigger);
}

void Animator::setFlag(std::string_view flag, bool value) {
    if (value)
        m_flags.emplace(flag);
    else
        m_flags.erase(std::string(flag));
}

void Animator::play(std::string_view state) {
    // The lookup comes first, so an unknown name throws even while the animator is off.
    if (AnimatorClip* clip = findClip(state); isActiveAndEnabled())
        enter(clip);
}

void Animator::stop() {
    if (m_current && m_current->animation)
        QMetaObject::invokeMethod(m_current->animation, "stop");
    // The state remains, but `takeTransition` must not go on to `next` as if the clip had run out.
    m_stopped = true;
}

void Animator::rewind() {
    // Flags are kept, so one that holds can lead on from the initial clip.
    m_triggers.clear();
    play(m_initial);
}

std::string_view Animator::state() const {
    return m_current ? m_current->name : std::string_view();
}

bool Animator::isPlaying() const {
    return m_current && m_current->isRunning();
}

// An empty name means no clip and gives null; an unknown one throws.
AnimatorClip* Animator::findClip(std::string_view state) {
    if (state.empty())
        return nullptr;
    const auto clip = std::ranges::find(m_clips, state, &AnimatorClip::name);
    if (clip == m_clips.end())
        throw std::runtime_error(fmt::format("the animator of \"{}\" has no clip \"{}\"", object()->path(), state));
    return &*clip;
}

void Animator::enter(AnimatorClip* clip) {
    // Acts on the old `m_current` and sets `m_stopped`, so it must precede both assignments. It
    // also makes entering the current clip a restart.
    stop();
    m_current = clip;
    m_stopped = false;
    if (clip && clip->animation)
        QMetaObject::invokeMethod(clip->animation, "start");
}

// Returns null to stay. Triggers come before flags, and flags before `next`; the oldest usable
// trigger wins, then the first clip in the list. A trigger that no clip can take now stays
// pending.
AnimatorClip* Animator::takeTransition() {
    if (isPlaying() && !m_current->interruptible)
        return nullptr;
    for (auto trigger = m_triggers.begin(); trigger != m_triggers.end(); ++trigger) {
        for (AnimatorClip& clip : m_clips) {
            if (clip.answersTo(*trigger) && clip.mayFollow(state())) {
                m_triggers.erase(trigger);
                return &clip;
            }
        }
    }
    for (AnimatorClip& clip : m_clips) {
        const bool negated = clip.when.starts_with('!');
        // `negated` also serves as the number of characters to skip. For "!open" with `open`
        // unset, `contains` gives false, which differs from true, so the rule holds.
        const bool holds =
            !clip.when.empty() && m_flags.contains(std::string_view(clip.when).substr(negated)) != negated;
        // A flag is not used up, so without the test against `m_current` its clip would restart at
        // each update.
        if (holds && &clip != m_current && clip.mayFollow(state()))
            return &clip;
    }
    return m_current && !m_stopped && !m_current->next.empty() && !isPlaying() ? findClip(m_current->next) : nullptr;
}

void Animator::update() {
    // Delivered before the transition, so a trigger set by a handler can take effect in the same
    // update. Events raised meanwhile wait for the next one.
    for (const auto& deliver : std::exchange(m_dueEvents, {}))
        deliver();
    if (isActiveAndEnabled())
        if (AnimatorClip* clip = takeTransition())
            enter(clip);
}

// An exception from one animator is logged, and the rest still get their turn.
void Animator::updateAll() {
    auto& running = instanceOf<RunningAnimators>().list;
    // A clip may raise an event and switch its own object off in one go.
    std::erase_if(running, [](const auto& animator) {
        // `onEnable` lists a dropped animator again.
        return !animator || (!animator->isActiveAndEnabled() && animator->m_dueEvents.empty());
    });
    // A handler may activate further animators, which then get their turn in this frame too.
    for (std::size_t index = 0; index < running.size(); ++index)
        runLogged("animator", [animator = running[index].get()] { animator->update(); });
}

} // namespace tindral
