#include "engine/ui/Image.h"

#include "engine/scene/Binder.h"

namespace tindral {

REGISTER_COMPONENT(Image);

void Image::bind(Binder& scene) {
    scene.handler("spriteChanged", &Image::takeSpriteFromScene);
    takeSpriteFromScene();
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
    object()->set("spriteUrl", sprite.url());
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
