#include "engine/ui/Image.h"

#include "base/Instances.h"
#include "engine/scene/Binder.h"

namespace tindral {

REGISTER_COMPONENT(Image);

namespace {

/// The pictures that may have come into view in this frame.
struct AwaitingShowing {
    std::vector<Ref<Image>> images;
};

} // namespace

void Image::bind(Binder& scene) {
    scene.handler("spriteChanged", &Image::takeSpriteFromScene);
    scene.handler("shown", &Image::awaitShowing);
    takeSpriteFromScene();
    awaitShowing();
}

void Image::readShownPictures() {
    for (const Ref<Image>& image : std::exchange(instanceOf<AwaitingShowing>().images, {})) {
        if (!image)
            continue;
        image->m_awaitingShowing = false;
        if (!image->m_read && image->isShowing()) {
            image->m_read = true;
            image->writeUrl();
        }
    }
}

void Image::awaitShowing() {
    if (m_read || std::exchange(m_awaitingShowing, true))
        return;
    instanceOf<AwaitingShowing>().images.emplace_back(this);
}

bool Image::isShowing() const {
    return object()->get("visible").flag() && object()->get("imageShown").flag();
}

void Image::writeUrl() {
    object()->set("spriteUrl", m_sprite.url());
}

void Image::onEnable() {
    object()->set("imageShown", true);
}

void Image::onDisable() {
    object()->set("imageShown", isEnabled());
}

void Image::takeSpriteFromScene() {
    const SceneValue name = object()->get("sprite");
    if (name.text() == m_sprite.name())
        return;
    Sprite sprite;
    readField(name, sprite);
    setSprite(sprite);
}

void Image::setSprite(const Sprite& sprite) {
    if (sprite == m_sprite)
        return;
    m_sprite = sprite;
    object()->set("sprite", sprite.name());
    object()->set("nativeSize", Vec2{sprite.width(), sprite.height()});
    if (m_read)
        writeUrl();
}

void Image::setNativeSize() {
    if (m_sprite)
        object()->setSize({m_sprite.width(), m_sprite.height()});
}

void Image::setUv(Vec2 offset, Vec2 size) {
    object()->set("uvOffset", offset);
    object()->set("uvSize", size);
}

} // namespace tindral
