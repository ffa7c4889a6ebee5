/*
 * Reads the QML text of the templates once and judges it in two steps. A text scan first reports
 * `visible` given to scene objects, following root types from file to file. Then each template is
 * compiled, and one that stands alone is also made in an inactive Node, so that its script calls
 * can be looked up on real objects. Both steps share one list of sources, since whether a file
 * stands alone depends on the text of the others.
 */
#include "base/Strings.h"
#include "driver/Command.h"
#include "driver/qt/HandlerCheck.h"
#include "engine/assets/Resources.h"
#include "engine/qt/QtHost.h"
#include "engine/scene/Template.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace drive {

using namespace tindral;

namespace {

struct Source {
    std::string name;
    std::string text;
    /// The engine's and the kit's types may be incomplete until a screen fills them in.
    bool isBuildingBlock = false;
};

std::vector<Source> readSources() {
    std::vector<Source> sources;
    for (const Template& each : Template::all()) {
        // Links are resolved first, so that the folder tested below is where the file really lies.
        // A file that does not exist throws here.
        const auto file = canonical(Resources::root() / QtHost::templateFolder / (each.name() + ".qml"));
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        const std::string folder = file.parent_path();
        sources.push_back({each.name(), text.str(), folder.ends_with("engine/qml") || folder.ends_with("ui/kit")});
    }
    return sources;
}

/// What another file embeds or derives from is made as a part of that one.
bool standsAlone(const Source& source, const std::vector<Source>& all) {
    // The space or newline before the name keeps longer names from counting: for Button,
    // `IconButton {` is no use of it.
    const auto uses = [&](const Source& other) {
        return strings::contains(other.text, " " + source.name + " {") ||
               strings::contains(other.text, "\n" + source.name + " {");
    };
    return !source.isBuildingBlock && !strings::contains(source.text, "pragma Singleton") &&
           !strings::contains(source.text, "\n    required property") && std::ranges::none_of(all, uses);
}

// For Shop the holder's text reads `Node { active: false; Shop {} }`. The tree has to live until
// its calls are looked up, so it is destroyed last.
void makeAndCheck(const std::string& name) {
    // Inside an inactive Node any type can be made, a scene too, and nothing wakes.
    const auto holder = Template::fromText(name + "Holder", fmt::format("Node {{ active: false; {} {{}} }}", name));
    const Ref<SceneObject> root = holder.instantiate();
    for (const std::string& problem : findUnhandledCalls(*root))
        Log::fault(problem);
    root->destroy();
}

/// A scene object shows while it is active and drawn, or as its `shows` says: a `visible` given to one in QML is
/// overruled by its item, so each is reported.
void checkVisibility(const std::vector<Source>& sources) {
    // Braces inside comments or strings would upset the nesting, so both are cut out below. A
    // comment ends before its newline, which stays and keeps the lines countable.
    static const std::regex comment(R"(//[^\n]*)");
    static const std::regex text(R"("(\\.|[^"\\])*")");
    static const std::regex root(R"((^|\n)\s*([A-Z][\w.]*)\s*\{)");
    static const std::regex token(R"(([A-Z][\w.]*)\s*\{|\{|\}|\bvisible\s*:)");
    std::map<std::string, std::string> roots;
    // Parallel to `sources`: the same index means the same file.
    std::vector<std::string> bodies;
    for (const Source& source : sources) {
        bodies.push_back(std::regex_replace(std::regex_replace(source.text, comment, ""), text, "\"\""));
        if (std::smatch found; std::regex_search(bodies.back(), found, root))
            roots[source.name] = found[2];
    }
    const auto isNode = [&](std::string type) {
        // Climbs from a type to the root type of its file until one of the items below is met. The
        // limit ends a ring, such as A made of B made of A.
        for (int depth = 0; depth < 20; ++depth) {
            static const std::set<std::string, std::less<>> nodeItems{"NodeItem",    "LabelItem",    "ImageItem",
                                                                      "ControlItem", "TappableItem", "WellItem",
                                                                      "FillBarItem", "GlyphItem"};
            if (nodeItems.contains(type))
                return true;
            const auto base = roots.find(type);
            if (base == roots.end() || base->second == type)
                return false;
            type = base->second;
        }
        return false;
    };
    for (std::size_t index = 0; index < sources.size(); ++index) {
        const std::string& body = bodies[index];
        // The types of the blocks still open, innermost last. A brace without a type pushes an
        // empty name, so a `visible:` directly inside a function's block is passed over, while one
        // straight inside `LabelItem {` is reported.
        std::vector<std::string> open;
        for (auto each = std::sregex_iterator(body.begin(), body.end(), token); each != std::sregex_iterator();
             ++each) {
            const std::smatch& found = *each;
            if (found[1].matched)
                open.push_back(found[1]);
            else if (found.str() == "{")
                open.emplace_back();
            else if (found.str() == "}") {
                if (!open.empty())
                    open.pop_back();
            } else if (!open.empty() && !open.back().empty() && isNode(open.back()))
                Log::fault(fmt::format(
                    "{}.qml:{}: a {} is given `visible`, which its item overrules; give `shows`", sources[index].name,
                    std::count(body.begin(), body.begin() + found.position(), '\n') + 1, open.back()));
        }
    }
}

} // namespace

DRIVER_COMMAND(CheckTemplates, "check-templates", "compile every QML file, bind its scripts, and look up its calls") {
    const std::vector<Source> sources = readSources();
    checkVisibility(sources);
    int made = 0;
    for (const Source& source : sources) {
        runLogged(source.name, [&] {
            Template(source.name).preload();
            if (standsAlone(source, sources)) {
                makeAndCheck(source.name);
                // Not reached when the check throws, so such a template is not counted as made.
                ++made;
            }
        });
    }
    fmt::print("{} templates compiled; {} made, with all that they embed\n", sources.size(), made);
}

} // namespace drive
