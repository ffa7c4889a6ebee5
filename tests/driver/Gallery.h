#pragma once

#include "driver/Driver.h"
#include "engine/scene/Template.h"

namespace drive {

/// What a page of the gallery sets itself up with. Each page has a fresh world and a stand-in of its own.
class Page {
public:
    using Builder = void (*)(Page&);

    /// A template on the backdrop, in a world where the game was never started or on top of the running one.
    tindral::Ref<tindral::SceneObject> show(const std::string& name) {
        return tindral::Template(name).instantiate(stage());
    }
    template <class View>
    tindral::Ref<View> show(const std::string& name) {
        return tindral::Template(name).instantiate<View>(stage());
    }
    /// The same for a few lines of QML, whose imports are supplied.
    tindral::Ref<tindral::SceneObject> showQml(std::string_view qml);
    /// The full-screen parent of what `show` makes.
    tindral::Ref<tindral::SceneObject> stage();

    /// Launches the real game, and steps until that target is on screen: by default, until the player is home.
    void startGame(std::string_view until = "HomeScreen");

    /// Script commands, one a line.
    void run(std::string_view lines);
    void frames(int count) { m_driver.frames(count); }
    void seconds(double seconds) { m_driver.seconds(seconds); }
    Driver& driver() const { return m_driver; }

    /// Takes `<page>-<name>.png` now. A page that takes none gets `<page>.png` a moment after its end.
    void shot(const std::string& name);

    static bool add(std::string_view name, Builder builder);
    /// Sets a page up for a journey to go on from.
    static void open(Driver& driver, const std::string& name);
    /// Runs the pages that the options choose. False if any of them failed.
    static bool runAll(const Options& options);

private:
    Page(Driver& driver, std::string name) : m_driver(driver), m_name(std::move(name)) {}

    Driver& m_driver;
    std::string m_name;
    tindral::Ref<tindral::SceneObject> m_stage;
    int m_snippets = 0;
    bool m_hasShot = false;
};

} // namespace drive

/// Adds a page to the gallery. The body that follows has `page`.
#define GALLERY_PAGE(Name)                                                                                             \
    static void galleryPage##Name(::drive::Page&);                                                                     \
    [[maybe_unused]] static const bool addedPage##Name = ::drive::Page::add(#Name, galleryPage##Name);                 \
    static void galleryPage##Name(::drive::Page& page)
