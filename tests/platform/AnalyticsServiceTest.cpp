/*
 * Logs events into a temporary folder and checks the exact bytes, the size limits and the warnings
 * that result. Each test points AppPaths at its own folder before the first event, because the
 * service is static and writes wherever that path leads. Full files move from the current name to
 * an older one, so the two files together hold the newest events.
 */
#include "platform/analytics/AnalyticsService.h"

#include "platform/AppPaths.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace tindral {
namespace {

TEST(AnalyticsService, WritesOneLineAnEvent) {
    const TemporaryFolder folder;
    AppPaths::useFolder(folder.path());
    // The line break inside the value must be written as an escape, or the event would take two
    // lines. Parameters keep the order given here instead of being sorted.
    AnalyticsService::logEvent({"Shot", {{"zone", "a\nb"}, {"cue", 301}, {"power", 0.5}}});
    AnalyticsService::logEvent({"Exit", {}});

    EXPECT_EQ(folder.read("analytics.jsonl"),
              R"({"time":"2027-01-01T00:00:00Z","event":"Shot","parameters":{"zone":"a\nb","cue":301,"power":0.5}})"
              "\n"
              R"({"time":"2027-01-01T00:00:00Z","event":"Exit","parameters":{}})"
              "\n");
}

TEST(AnalyticsService, EndsALineThatWasCutShortBeforeTheNextEvent) {
    const TemporaryFolder folder;
    AppPaths::useFolder(folder.path());
    const std::string cut = R"({"time":"2027-01-01T00:00:00Z","event":"Shot"})"
                            "\n"
                            R"({"time":"2027-01-01T00:00:00Z","eve)";
    // The file ends in the middle of a line. One line break before the next event confines the
    // damage to the fragment, and the second event must not add another.
    folder.write("analytics.jsonl", cut);
    AnalyticsService::logEvent({"Exit", {}});
    AnalyticsService::logEvent({"Back", {}});

    EXPECT_EQ(folder.read("analytics.jsonl"), cut + "\n" +
                                                  R"({"time":"2027-01-01T00:00:00Z","event":"Exit","parameters":{}})"
                                                  "\n"
                                                  R"({"time":"2027-01-01T00:00:00Z","event":"Back","parameters":{}})"
                                                  "\n");
}

TEST(AnalyticsService, KeepsTheNewestEventsWithinItsBound) {
    const TemporaryFolder folder;
    AppPaths::useFolder(folder.path());
    // An event is slightly larger than a third of the limit, so two fit into a file. Seven events
    // fill 1-2, 3-4 and 5-6 and start a file with 7; the older file then holds 5 and 6.
    const std::string filler(AnalyticsService::maxFileBytes / 3, 'x');
    for (int i = 1; i <= 7; ++i)
        AnalyticsService::logEvent({"event" + std::to_string(i), {{"filler", filler}}});

    const std::string kept = folder.read("analytics.old.jsonl") + folder.read("analytics.jsonl");
    EXPECT_LE(kept.size(), 2 * AnalyticsService::maxFileBytes);
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(kept.find("event" + std::to_string(i)) != std::string::npos, i >= 5) << i;
}

TEST(AnalyticsService, WritesToNothingButARegularFileAndSaysSoOnce) {
    const TemporaryFolder folder;
    AppPaths::useFolder(folder.path());
    const auto file = folder.path() / AnalyticsService::fileName;
    mkfifo(file.c_str(), 0600);
    LogCapture log;
    // A FIFO without a reader would block the game, so the events are dropped at once.
    AnalyticsService::logEvent({"Shot", {}});
    AnalyticsService::logEvent({"Exit", {}});
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::fifo);
    std::filesystem::remove(file);
    // With the FIFO gone, a regular file can be created, and the log reports the recovery once.
    AnalyticsService::logEvent({"Back", {}});

    EXPECT_THAT(log.lines, testing::ElementsAre("Cannot save " + file.string() + ": it is a FIFO, not a regular file",
                                                file.string() + " is saved again"));
    EXPECT_THAT(folder.read("analytics.jsonl"), testing::HasSubstr("Back"));
}

TEST(AnalyticsService, StopsAtItsBoundWhenTheOlderFileIsNoRegularFile) {
    const TemporaryFolder folder;
    AppPaths::useFolder(folder.path());
    const auto older = folder.path() / AnalyticsService::olderFileName;
    mkfifo(older.c_str(), 0600);
    LogCapture log;
    const std::string filler(AnalyticsService::maxFileBytes / 3, 'x');
    // Events 1 and 2 fit. From 3 on the file is full and cannot be moved aside, so five events are
    // dropped with a single message.
    for (int i = 1; i <= 7; ++i)
        AnalyticsService::logEvent({"event" + std::to_string(i), {{"filler", filler}}});

    EXPECT_EQ(std::filesystem::symlink_status(older).type(), std::filesystem::file_type::fifo);
    EXPECT_LE(std::filesystem::file_size(folder.path() / AnalyticsService::fileName), AnalyticsService::maxFileBytes);
    EXPECT_THAT(log.lines, testing::ElementsAre("Cannot save " + (folder.path() / AnalyticsService::fileName).string() +
                                                ": it is full, and analytics.old.jsonl cannot take its place: it is a "
                                                "FIFO, not a regular file"));
}

} // namespace
} // namespace tindral
