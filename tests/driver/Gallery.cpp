/*
 * Keeps the gallery's page builders by name and runs them. `runAll` gives each chosen page a
 * driver of its own and passes the name in its options, while `open` runs a builder on a driver
 * that exists already and adds a closing picture if the page took none.
 */
#include "driver/Gallery.h"

#include "base/Strings.h"
#include "game/shell/Launch.h"

namespace drive {

using namespace tindral;

namespace {

/// Long enough for a panel to ease in.
constexpr double settlingSeconds = 1;
constexpr int loginLimitSeconds = 60;

// A static inside a function is made at the first call, so `GALLERY_PAGE` can add pages while
// other statics are still being set up. The keys are views, so a name must outlive the map.
std::map<std::string_view, Page::Builder>& pages() {
    static std::map<std::string_view, Page::Builder> pages;
    return pages;
}

} // namespace

Ref<SceneObject> Page::showQml(std::string_view qml) {
    // The counter keeps names apart: a page `Shop` makes `ShopSnippet1`, then `ShopSnippet2`.
    return Template::fromText(fmt::format("{}Snippet{}", m_name, ++m_snippets), qml).instantiate(stage());
}

Ref<SceneObject> Page::stage() {
    if (!m_stage)
        m_stage = Template("GalleryStage").instantiate();
    return m_stage;
}

void Page::startGame(std::string_view until) {
    quorvel::launchGame();
    m_driver.run(fmt::format("wait {} {}", until, loginLimitSeconds));
    stage()->set("backdrop", false);
    seconds(settlingSeconds);
}

void Page::run(std::string_view lines) {
    for (const std::string& line : strings::split(lines, '\n'))
        m_driver.run(line);
}

void Page::shot(const std::string& name) {
    m_hasShot = true;
    // On page `Shop`, "open" gives `Shop-open.png` and an empty name gives `Shop.png`.
    if (const auto& folder = m_driver.options().gallery)
        m_driver.screenshot(*folder / (m_name + (name.empty() ? "" : "-") + name + ".png"));
}

bool Page::add(std::string_view name, Builder builder) {
    if (!pages().emplace(name, builder).second)
        throw std::logic_error(fmt::format("there are two gallery pages called {}", name));
    return true;
}

void Page::open(Driver& driver, const std::string& name) {
    const auto found = pages().find(name);
    if (found == pages().end())
        throw Failure("there is no gallery page " + name);
    Page page(driver, name);
    found->second(page);
    if (driver.options().gallery && !page.m_hasShot) {
        page.seconds(settlingSeconds);
        page.shot("");
    }
}

bool Page::runAll(const Options& options) {
    int matches = 0;
    bool allPassed = true;
    for (const auto& [name, builder] : pages()) {
        // `matches` goes up only for names that fit the pattern, so shards share out just those:
        // shard 2 of 3 runs matches 1, 4 and 7, counted from 0.
        if (!matchesPattern(name, "*" + options.only + "*") || matches++ % options.shardCount != options.shard - 1)
            continue;
        Options own = options;
        own.page = name;
        // Named beforehand, so that a fault or a crash can be told from its neighbours'.
        fmt::print("page {}\n", name);
        // Stands outside the `try` so that the client still exists when the handler describes its
        // screen.
        Driver driver(own);
        try {
            driver.start();
            driver.finish();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}page {} FAILED: {}\n", Sight().describe(), name, error.what());
            allPassed = false;
        }
    }
    if (matches == 0)
        throw UsageError(fmt::format("no page matches '{}'", options.only));
    return allPassed;
}

} // namespace drive
