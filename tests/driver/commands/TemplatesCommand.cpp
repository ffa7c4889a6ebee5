#include "base/Strings.h"
#include "driver/Command.h"
#include "driver/qt/HandlerCheck.h"
#include "engine/assets/Resources.h"
#include "engine/qt/QtHost.h"
#include "engine/scene/Template.h"

#include <fstream>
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
    const auto uses = [&](const Source& other) {
        return strings::contains(other.text, " " + source.name + " {") ||
               strings::contains(other.text, "\n" + source.name + " {");
    };
    return !source.isBuildingBlock && !strings::contains(source.text, "pragma Singleton") &&
           !strings::contains(source.text, "\n    required property") && std::ranges::none_of(all, uses);
}

void makeAndCheck(const std::string& name) {
    // Inside an inactive Node any type can be made, a scene too, and nothing wakes.
    const auto holder = Template::fromText(name + "Holder", fmt::format("Node {{ active: false; {} {{}} }}", name));
    const Ref<SceneObject> root = holder.instantiate();
    for (const std::string& problem : findUnhandledCalls(*root))
        Log::fault(problem);
    root->destroy();
}

} // namespace

DRIVER_COMMAND(CheckTemplates, "check-templates", "compile every QML file, bind its scripts, and look up its calls") {
    const std::vector<Source> sources = readSources();
    int made = 0;
    for (const Source& source : sources) {
        runLogged(source.name, [&] {
            Template(source.name).preload();
            if (standsAlone(source, sources)) {
                makeAndCheck(source.name);
                ++made;
            }
        });
    }
    fmt::print("{} templates compiled; {} made, with all that they embed\n", sources.size(), made);
}

} // namespace drive
