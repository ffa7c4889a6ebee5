#include "engine/ui/Image.h"

#include "base/Instances.h"
#include "engine/scene/Binder.h"

#include <unordered_map>

namespace tindral {

REGISTER_COMPONENT(Image);

namespace {

/// The pictures that may have come into view in this frame.
struct AwaitingShowing {
    std::vector<Ref<Image>> images;
};

/// Every file that a picture has shown, and whether it was read off the main thread.
struct ReadLater {
    std::unordered_map<std::string, bool> files;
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
            image->writeUrl(true);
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

void Image::writeUrl(bool first) {
    const bool offThread = first || object()->get("drawsSprite").flag() || object()->get("lateChanges").flag();
    object()->set("spriteUrl", pictureUrl(m_sprite.url(), offThread));
}

// Qt keeps one texture for each address, so a file keeps the way that it was first read: off the main thread when a
// picture is first shown, or when a picture that draws itself changes to it (it keeps the last one until then), and at
// once when what stands inside a bare image node changes to it, which would otherwise leave a gap.
std::string Image::pictureUrl(const std::string& url, bool offThread) {
    static constexpr std::string_view atOnce = "image://picture/";
    static constexpr std::string_view later = "image://picture-later/";
    if (!url.starts_with(atOnce))
        return url;
    const std::string file = url.substr(atOnce.size());
    auto& readLater = instanceOf<ReadLater>().files;
    const auto [known, added] = readLater.emplace(file, offThread);
    return std::string(known->second ? later : atOnce) + file;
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
        writeUrl(false);
}

void Image::setNativeSize() {
    if (m_sprite)
        object()->setSize({m_sprite.width(), m_sprite.height()});
}

void Image::setFillAmount(float amount) {
    if (const float fill = clamp01(amount); fillAmount() != fill)
        object()->set("fill", fill);
}

void Image::setUv(Vec2 offset, Vec2 size) {
    // Each write runs the picture's bindings, which make garbage for the script engine to collect.
    if (uvOffset() != offset)
        object()->set("uvOffset", offset);
    if (uvSize() != size)
        object()->set("uvSize", size);
}

} // namespace tindral
