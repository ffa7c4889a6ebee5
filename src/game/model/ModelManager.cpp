/*
 * Hands out the model registry and stores shared models in it under their names for later lookup.
 */
#include "game/model/ModelManager.h"

#include "base/Instances.h"

namespace quorvel {

ModelManager& ModelManager::Instance() {
    return instanceOf<ModelManager>();
}

void ModelManager::AddModel(std::shared_ptr<ApplicationModelBase_i> model, std::string_view name) {
    m_modelList.try_emplace(std::string(name), std::move(model));
}

} // namespace quorvel
