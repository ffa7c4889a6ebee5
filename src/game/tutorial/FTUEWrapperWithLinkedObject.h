#pragma once

#include "game/tutorial/FTUEWrapper.h"

namespace quorvel {

/// A tutorial step that also reveals an object of another view.
class FTUEWrapperWithLinkedObject : public FTUEWrapper {
public:
    void Show() override;
    void Hide() override;
    /// Links the object, lets it play its animation for a while and then hides it.
    Task SetOverflowReference(Ref<SceneObject> linked);

private:
    Ref<SceneObject> m_overflowObject;
};

} // namespace quorvel
