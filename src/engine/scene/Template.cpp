/*
 * Makes trees of scene objects from named QML templates, in one call through a `TreeBuilder` or in
 * slices through `TemplateInSteps`. A template holds only its name, under which `QtHost` is asked
 * to define, find or compile it. Templates to be compiled ahead wait in one shared queue, which
 * `preloadNext` empties from the front, one a call.
 */
#include "engine/scene/Template.h"

#include "base/Instances.h"
#include "engine/assets/Resources.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/TreeBuilder.h"
#include "engine/qt/Visual.h"

#include <deque>

namespace tindral {
namespace {

struct PreloadQueue {
    std::deque<Template> templates;
};

} // namespace

Template Template::fromText(std::string name, std::string_view qml) {
    QtHost::get().define(name, qml);
    return Template(std::move(name));
}

std::vector<Template> Template::all() {
    std::vector<Template> templates;
    for (const std::filesystem::path file : Resources::list(QtHost::templateFolder))
        if (file.extension() == ".qml")
            templates.emplace_back(file.stem().string());
    return templates;
}

bool Template::exists() const {
    return QtHost::get().hasTemplate(m_name);
}

void Template::preload() const {
    QtHost::get().compiled(m_name);
}

void Template::preloadOverFrames(std::vector<Template> templates) {
    auto& queue = instanceOf<PreloadQueue>().templates;
    queue.insert(queue.end(), std::make_move_iterator(templates.begin()), std::make_move_iterator(templates.end()));
}

void Template::preloadNext() {
    auto& queue = instanceOf<PreloadQueue>().templates;
    if (queue.empty())
        return;
    // Taken out before it is compiled, so that one that throws is not tried again at the next
    // call.
    const Template next = std::move(queue.front());
    queue.pop_front();
    try {
        if (next.exists())
            next.preload();
    } catch (const std::runtime_error&) {
        // Said again, with the place, by whatever makes it.
    }
}

Ref<SceneObject> Template::instantiate(const Ref<SceneObject>& parent) const {
    return TreeBuilder(m_name).buildObject(parent.get());
}

TemplateInSteps::TemplateInSteps(Template source, Ref<SceneObject> parent)
    : m_source(std::move(source)),
      m_parent(std::move(parent)),
      m_builder(std::make_unique<TreeBuilder>(m_source.name())) {}

// Defined here because the header only declares `TreeBuilder`, and `unique_ptr` needs the whole
// type to delete it.
TemplateInSteps::~TemplateInSteps() = default;

bool TemplateInSteps::step(bool finish, int sliceMilliseconds) {
    if (m_made)
        return true;
    if (!m_parent)
        throw std::runtime_error(m_source.name() + ".qml: the parent it was being made under is gone");
    // The items must all be there before the tree is adopted. Until then `m_made` stays empty and
    // the caller steps again.
    if (m_builder->makeItems(finish, &m_parent->visual().item(), sliceMilliseconds))
        m_made = m_builder->adoptObject(m_parent.get());
    return bool(m_made);
}

} // namespace tindral
