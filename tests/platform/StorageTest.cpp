#include "QtTest.h"
#include "platform/AppPaths.h"
#include "platform/Preferences.h"
#include "platform/Secrets.h"
#include "support/TemporaryFolder.h"

namespace tindral {
namespace {

namespace fs = std::filesystem;

class Storage : public QtTest {
protected:
    Storage() { restart(); }

    void restart() {
        resetInstances();
        AppPaths::useFolder(folder.path());
    }

    TemporaryFolder folder;
};

TEST_F(Storage, PreferencesKeepTheirValuesAndKindsOverARestart) {
    Preferences::setInt("count", -7);
    Preferences::setFloat("volume", 0.1F);
    Preferences::setInt("vibration", 1);
    Preferences::setFloat("vibration", 1);
    Preferences::setString("name", "Zoë \"8\"\n");
    Preferences::setString("not UTF-8", "\xff");
    Preferences::setString("gone", "x");
    Preferences::deleteKey("gone");
    restart();

    EXPECT_EQ(Preferences::getInt("count"), -7);
    EXPECT_EQ(Preferences::getFloat("volume"), 0.1F);
    EXPECT_EQ(Preferences::getFloat("vibration"), 1);
    EXPECT_EQ(Preferences::getInt("vibration", 5), 5);
    EXPECT_EQ(Preferences::getString("count", "other"), "other");
    EXPECT_EQ(Preferences::getString("name"), "Zoë \"8\"\n");
    EXPECT_FALSE(Preferences::hasKey("gone"));
}

TEST_F(Storage, EachDamagedFileIsSetAside) {
    for (const char* damage : {"{\"cut\": ", "[1]"}) {
        folder.write("preferences.json", damage);
        restart();
        Preferences::setInt("fresh", 1);
    }
    restart();

    EXPECT_EQ(Preferences::getInt("fresh"), 1);
    EXPECT_EQ(folder.read("preferences.json.damaged"), "{\"cut\": ");
    EXPECT_EQ(folder.read("preferences.json.damaged-2"), "[1]");
}

TEST_F(Storage, AFailedSaveIsReportedAndCanBeRepeated) {
    fs::remove(folder.path());
    Preferences::setInt("count", 3);
    EXPECT_FALSE(Preferences::save());
    EXPECT_FALSE(Secrets::set("token", "t"));

    fs::create_directory(folder.path());
    EXPECT_TRUE(Preferences::save());
    restart();
    EXPECT_EQ(Preferences::getInt("count"), 3);
}

TEST_F(Storage, WithoutASecretServiceSecretsGoToAnOwnerOnlyFile) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    Secrets::useSecretService();
    EXPECT_TRUE(Secrets::set("token", "s3cret"));
    Secrets::set("old", "x");
    Secrets::remove("old");
    restart();

    EXPECT_EQ(Secrets::get("token"), "s3cret");
    EXPECT_EQ(Secrets::get("old"), std::nullopt);
    EXPECT_FALSE(Preferences::hasKey("token"));
    EXPECT_EQ(fs::status(folder.path() / "secrets.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace
} // namespace tindral
