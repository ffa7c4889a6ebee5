/*
 * Maps the sound names listed in sounds/index.json to handles. The catalog's constructor opens the
 * WAV files and makes one constant record for each. Lookups and the listing then copy handles that
 * share those records.
 */
#include "engine/audio/AudioClip.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "engine/audio/WaveFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace tindral {

struct AudioClip::Data {
    std::string name;
    std::string folder;
    WaveFile wave;
};

/// The sounds that the build listed in its index.
struct AudioClip::Catalog {
    std::map<std::string, AudioClip, std::less<>> clips;

    Catalog() {
        // Without an index the catalog is simply empty, but malformed JSON throws.
        const auto index = nlohmann::json::parse(Resources::findText("sounds/index.json").value_or("{}"));
        for (const auto& [name, entry] : index.items()) {
            std::string why;
            // The file comes from the name alone, so "tap" opens sounds/tap.wav whatever its
            // folder entry says. A sound is entered only once its file opens, so no handle in the
            // map is empty.
            if (const auto wave = WaveFile::open(Resources::root() / "sounds" / (name + ".wav"), &why))
                clips[name].m_data = std::make_shared<const Data>(Data{name, entry.value("folder", ""), *wave});
            else
                Log::fault(why.empty() ? fmt::format("Unreadable sound \"{}\"", name) : why);
        }
    }
};

AudioClip AudioClip::named(std::string_view name) {
    AudioClip clip = find(name);
    if (!clip)
        Log::fault(fmt::format("Missing sound \"{}\"", name));
    return clip;
}

AudioClip AudioClip::find(std::string_view name) {
    const auto& clips = instanceOf<Catalog>().clips;
    const auto found = clips.find(name);
    return found == clips.end() ? AudioClip() : found->second;
}

std::vector<AudioClip> AudioClip::all() {
    std::vector<AudioClip> clips;
    for (const auto& [name, clip] : instanceOf<Catalog>().clips)
        clips.push_back(clip);
    return clips;
}

std::string AudioClip::name() const {
    return m_data ? m_data->name : "";
}

std::string AudioClip::folder() const {
    return m_data ? m_data->folder : "";
}

double AudioClip::length() const {
    return m_data ? m_data->wave.seconds() : 0;
}

// The pointer is good only while a handle or the catalog keeps the record.
const WaveFile* AudioClip::wave() const {
    return m_data ? &m_data->wave : nullptr;
}

} // namespace tindral
