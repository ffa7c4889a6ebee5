/*
 * Pins what `Event` promises while its list of handlers changes: a raise works on the handlers
 * present when it began, yet passes over those whose owner has died. The last test does the same
 * for `Ref` and for callbacks made with `held`. Deriving from `Tracked` is what lets both notice
 * that a listener is gone.
 */
#include "base/Event.h"
#include "base/Ref.h"

#include <gmock/gmock.h>

namespace tindral {
namespace {

struct Listener : Tracked {
    void add(int value) { total += value; }
    void count() { ++calls; }
    int total = 0;
    int calls = 0;
};

TEST(Event, KeepsDuplicatesAndRemovesOneAtATime) {
    Event<int> event;
    Listener listener;
    event.add(&listener, &Listener::add);
    event.add(&listener, &Listener::add);
    event.add(&listener, &Listener::count);
    event(1);
    event.remove(&listener, &Listener::add);
    event(10);
    // `add` ran twice with 1 and, after one of its two entries was removed, once with 10: 1 + 1 +
    // 10 = 12.
    EXPECT_EQ(listener.total, 12);
    EXPECT_EQ(listener.calls, 2);
}

TEST(Event, RaisesOverASnapshotButSkipsTheDestroyed) {
    Event<int> event;
    Listener removed;
    Listener added;
    auto doomed = std::make_unique<Listener>();
    event.add([&] {
        event.remove(&removed, &Listener::add);
        event.addUnique(&added, &Listener::add);
        doomed.reset();
    });
    event.add(&removed, &Listener::add);
    event.add(doomed.get(), [] { FAIL(); });
    event(1);
    event(10);
    // The first raise still reaches `removed` with 1, though it was taken out before its turn, and
    // `added` has to wait for the second raise with 10.
    EXPECT_EQ(removed.total, 1);
    EXPECT_EQ(added.total, 10);
}

TEST(Event, IsReentrant) {
    Event<int> event;
    std::vector<int> seen;
    event.add([&](int depth) {
        if (depth == 0)
            event(1);
    });
    event.add([&](int depth) { seen.push_back(depth); });
    event(0);
    // The inner raise runs through all handlers before the outer one reaches the second handler,
    // so 1 is seen before 0.
    EXPECT_THAT(seen, testing::ElementsAre(1, 0));
}

TEST(Event, LetsGoOfTheSubscriptionsOfDestroyedOwnersAsItGrows) {
    Event<int> event;
    Listener kept;
    event.add(&kept, &Listener::add);
    const std::size_t before = detail::EventCore::totalSubscriptions();
    for (int round = 0; round < 1000; ++round) {
        Listener passing;
        event.add(&passing, &Listener::add);
    }
    // Of a thousand that came and went, fewer than a hundred are still stored, and the one that stayed is called once.
    EXPECT_LT(detail::EventCore::totalSubscriptions() - before, 100U);
    EXPECT_EQ(event.size(), 1U);
    event(5);
    EXPECT_EQ(kept.total, 5);
    event.removeAll(&kept);
    EXPECT_TRUE(event.empty());
}

TEST(Ref, ThrowsWhereAPointerWouldDangle) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = listener.get();
    const Action<int> callback = held(listener.get(), &Listener::add);
    EXPECT_TRUE(ref);
    listener.reset();
    // A held callback does nothing once its object is gone, while going through the `Ref` throws.
    callback(1);
    EXPECT_FALSE(ref);
    EXPECT_THROW(static_cast<void>(ref.operator->()), EmptyReference);
}

} // namespace
} // namespace tindral
