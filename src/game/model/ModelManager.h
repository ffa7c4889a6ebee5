#pragma once

#include "game/model/config/ModelNames.h"

#include <map>
#include <memory>
#include <string>

namespace quorvel {

/// A model that the registry can hold.
class ApplicationModelBase_i {
public:
    virtual ~ApplicationModelBase_i() = default;

    std::string ModelName;
};

/// The registry in which views and managers find shared models by name.
class ModelManager {
public:
    static ModelManager& Instance();

    /// The first model of a name stays.
    void AddModel(std::shared_ptr<ApplicationModelBase_i> model, std::string_view name);

    /// Null when the name is unknown or its model is of another class.
    template <class Model = ApplicationModelBase_i>
    std::shared_ptr<Model> GetModel(std::string_view name) const {
        const auto found = m_modelList.find(name);
        return found == m_modelList.end() ? nullptr : std::dynamic_pointer_cast<Model>(found->second);
    }

private:
    std::map<std::string, std::shared_ptr<ApplicationModelBase_i>, std::less<>> m_modelList;
};

} // namespace quorvel
