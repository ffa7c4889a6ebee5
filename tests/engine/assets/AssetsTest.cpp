/*
 * Checks how resources and sprites are read from a root folder, and what is reported when that
 * fails. Each test writes its files into a temporary folder whose "share" subfolder is the root.
 * The find functions answer a missing thing with an empty result, while json, text and
 * Sprite::named also record a fault, which the tests collect with takeFaults.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "support/BrokenFiles.h"
#include "support/Faults.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tindral {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Assets : public testing::Test {
protected:
    // The root is a subfolder, so a test can put files beside it that must stay out of reach.
    Assets() { Resources::setRoot(folder.path() / "share"); }

    TemporaryFolder folder;
};

TEST_F(Assets, ResourcesAreFoundInsideTheRootOnly) {
    folder.write("share/data/cues.json", R"({"count": 3})");
    folder.write("share/data/cut.json", "{");
    const std::string outside = folder.write("outside.txt", "private");

    EXPECT_EQ(Resources::json("data/cues").at("count"), 3);
    EXPECT_THAT(Resources::list("data"), ElementsAre("data/cues.json", "data/cut.json"));
    // From share/data, two steps up lead to the temporary folder, where outside.txt does exist.
    // Neither this nor the absolute path leaves a fault: the list below holds just two.
    EXPECT_FALSE(Resources::findText("data/../../outside"));
    EXPECT_FALSE(Resources::findText(outside));

    // Text that does not parse gives a null value and a fault, not an exception.
    EXPECT_TRUE(Resources::json("data/cut").is_null());
    EXPECT_EQ(Resources::text("data/absent"), "");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("data/cut"), HasSubstr("data/absent")));
}

TEST_F(Assets, AShippedTextThatIsNoFileToReadIsSaidWithWhyAndTakenForAMissingOne) {
    const auto file = folder.path() / "share/data/cues.json";
    std::filesystem::create_directories(file.parent_path());
    // A folder of the name without the extension is no document, and the document beside it is read.
    folder.write("share/data/rules.json", R"({"count": 9})");
    std::filesystem::create_directory(folder.path() / "share/data/rules");
    EXPECT_EQ(Resources::json("data/rules").at("count"), 9);

    // The size passed is 16 MiB plus one byte, 16777217.
    for (const BrokenFile& row : brokenFiles((std::uintmax_t{16} << 20) + 1)) {
        SCOPED_TRACE(row.name);
        row.make(file);
        const std::string said = fmt::format("Cannot read {}: {}", file.string(), row.reason);
        const LogCapture log;
        // findText writes the reason to the log, whereas json and text below each record it as a
        // fault, hence the same line twice.
        EXPECT_EQ(Resources::findText("data/cues"), std::nullopt);
        EXPECT_THAT(log.lines, ElementsAre(said));
        EXPECT_TRUE(Resources::json("data/cues").is_null());
        EXPECT_EQ(Resources::text("data/cues"), "");
        EXPECT_THAT(takeFaults(), ElementsAre(said, said));
        // The next row makes its own broken file under the same path.
        std::filesystem::remove(file);
    }
}

TEST_F(Assets, AListedFolderLeavesOutWhatNoReadMayTakeAndSaysSo) {
    folder.write("share/text/en.json", "{}");
    std::filesystem::create_directory(folder.path() / "share/text/drafts");
    const auto file = folder.path() / "share/text/fr.json";
    for (const BrokenFile& row : brokenFiles((std::uintmax_t{16} << 20) + 1)) {
        if (row.name == "a folder" || row.name == "a file far too large")
            continue;
        SCOPED_TRACE(row.name);
        row.make(file);
        const LogCapture log;
        // The drafts folder is left out too, but without a log line: only the broken file is
        // mentioned.
        EXPECT_THAT(Resources::list("text"), ElementsAre("text/en.json"));
        EXPECT_THAT(log.lines, ElementsAre(fmt::format("Cannot read {}: {}", file.string(), row.reason)));
        std::filesystem::remove(file);
    }
}

TEST_F(Assets, SpritesComeFromTheIndex) {
    folder.write("share/sprites/index.json", R"({"cue": {"width": 20, "height": 900, "atlas": "Cues"},
                                                 "coin": {"width": 64, "height": 64, "atlas": null}})");
    // No image is written here: the size comes from the index and the path from the sprite's name.
    const Sprite cue = Sprite::named("cue");
    EXPECT_EQ(cue.size(), (Vec2{20, 900}));
    EXPECT_EQ(cue.file(), folder.path() / "share/sprites/cue.png");

    const SpriteAtlas cues = SpriteAtlas::find("Cues").value();
    EXPECT_EQ(cues.sprite("cue"), cue);
    EXPECT_FALSE(cues.sprite("coin"));
    EXPECT_FALSE(SpriteAtlas::find("Coins"));

    EXPECT_FALSE(Sprite::find("chalk"));
    // Unlike find, named records a fault for an unknown sprite and still returns one, with an
    // empty address.
    EXPECT_EQ(Sprite::named("rest").url(), "");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("rest")));
}

TEST_F(Assets, APaintedSpriteIsReadWithClampingAndLivesAsLongAsItsHandles) {
    Sprite sprite = Sprite::fromPixels(2, 2, {{1}, {2}, {3}, {4}});
    // Pixels are given row by row, so (0, 1) is entry 1 * 2 + 0 = 2, the third, with red 3.
    EXPECT_EQ(sprite.pixel(0, 1).r, 3);
    // Clamped to (1, 0), the second entry, with red 2.
    EXPECT_EQ(sprite.pixel(2, -1).r, 2);
    // A 2 by 2 sprite needs four pixels, and one is given.
    EXPECT_THROW(Sprite::fromPixels(2, 2, {{1}}), std::invalid_argument);

    const std::string name = sprite.name();
    EXPECT_EQ(Sprite::find(name), sprite);
    // This drops the last handle, so the name no longer finds the sprite.
    sprite = {};
    EXPECT_FALSE(Sprite::find(name));
}

} // namespace
} // namespace tindral
