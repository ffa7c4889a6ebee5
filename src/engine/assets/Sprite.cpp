/*
 * Looks sprites up in the one shared `SpriteCatalog` and adds painted ones to it. Handles share
 * ownership of constant `Data`: the catalogue itself keeps built sprites alive, but holds painted
 * ones weakly. `url` leads back here for a painted sprite, since the image provider finds it again
 * by name, while a built one is read from its file. The catalogue is used without a lock, so
 * lookups and new sprites belong on the main thread.
 */
#include "engine/assets/Sprite.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "engine/assets/SpriteCatalog.h"

#include <QImage>
#include <QUrl>
#include <QUuid>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tindral {

Sprite Sprite::named(std::string_view name) {
    Sprite sprite = find(name);
    if (!sprite)
        Log::fault(fmt::format("Missing sprite \"{}\"", name));
    return sprite;
}

Sprite Sprite::find(std::string_view name) {
    const auto& catalog = instanceOf<SpriteCatalog>();
    if (const auto found = catalog.built.find(name); found != catalog.built.end())
        return Sprite(found->second);
    // Once the last handle is gone `lock` gives null, so a dead painted sprite looks just like an
    // unknown name.
    if (const auto found = catalog.painted.find(name); found != catalog.painted.end())
        return Sprite(found->second.lock());
    return {};
}

Sprite Sprite::fromPixels(int width, int height, std::vector<Pixel> pixels) {
    // The product is taken in 64 bits because 65536 x 65536 would overflow an `int`.
    if (width <= 0 || height <= 0 || std::ssize(pixels) != std::int64_t{width} * height)
        throw std::invalid_argument(
            fmt::format("{} pixels do not make a {} x {} sprite", pixels.size(), width, height));

    auto data = std::make_shared<Data>();
    // Qt caches pictures by address for the life of the process, so no name may ever come up twice.
    data->name = "painted-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
    data->width = static_cast<float>(width);
    data->height = static_cast<float>(height);
    data->pixels = std::move(pixels);

    auto& painted = instanceOf<SpriteCatalog>().painted;
    // Dead entries are swept only here, so they stay in the map until the next sprite is painted.
    std::erase_if(painted, [](const auto& entry) { return entry.second.expired(); });
    painted.emplace(data->name, data);
    return Sprite(std::move(data));
}

Sprite Sprite::decode(std::span<const std::uint8_t> file) {
    const QImage image = QImage::fromData(QByteArrayView(file.data(), std::ssize(file)));
    if (image.isNull())
        return {};
    std::vector<Pixel> pixels;
    // `QImage` has row 0 at the top, so rows are taken from the last up: in an image 3 high, row 2
    // comes first.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgba = image.pixelColor(x, y).rgba();
            pixels.push_back({std::uint8_t(qRed(rgba)), std::uint8_t(qGreen(rgba)), std::uint8_t(qBlue(rgba)),
                              std::uint8_t(qAlpha(rgba))});
        }
    }
    return fromPixels(image.width(), image.height(), std::move(pixels));
}

const Sprite::Data& Sprite::data() const {
    // Static, because the accessors hand out references that must outlive the call, even for an
    // empty handle.
    static const Data empty;
    return m_data ? *m_data : empty;
}

const std::string& Sprite::name() const {
    return data().name;
}

const std::string& Sprite::atlas() const {
    return data().atlas;
}

const std::string& Sprite::file() const {
    return data().file;
}

std::string Sprite::url() const {
    if (!pixels().empty())
        return "image://sprite/" + name();
    if (file().empty())
        return {};
    // Read by the picture provider, which lets the decoded pixels go once they are on the graphics card.
    return "image://picture/" + QUrl::fromLocalFile(QString::fromStdString(file())).toEncoded().toStdString();
}

float Sprite::width() const {
    return data().width;
}

float Sprite::height() const {
    return data().height;
}

std::span<const Pixel> Sprite::pixels() const {
    return data().pixels;
}

Pixel Sprite::pixel(int x, int y) const {
    if (pixels().empty())
        throw std::logic_error(fmt::format("The pixels of sprite \"{}\" cannot be read", name()));
    const auto columns = static_cast<int>(width());
    const auto rows = static_cast<int>(height());
    // Rows lie one after another from the bottom: in a 4 x 3 sprite, (9, 1) clamps to (3, 1) and
    // reads index 1 * 4 + 3 = 7.
    return data().pixels.at(std::clamp(y, 0, rows - 1) * columns + std::clamp(x, 0, columns - 1));
}

} // namespace tindral
