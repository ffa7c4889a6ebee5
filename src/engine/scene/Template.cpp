#include "engine/scene/Template.h"

#include "engine/assets/Resources.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/TreeBuilder.h"

namespace tindral {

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

Ref<SceneObject> Template::instantiate(const Ref<SceneObject>& parent) const {
    return TreeBuilder(m_name).buildObject(parent.get());
}

} // namespace tindral
