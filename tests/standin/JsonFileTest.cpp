/*
 * Puts files of many kinds in a temporary folder and hands them to readJsonFile with a size limit
 * of one mebibyte. A table pairs each odd file with the function that makes it and the reason
 * expected, and each refusal must be a std::runtime_error that gives the path and then the reason.
 * The last test holds the accepting side of the same limits: a file at the greatest depth, and
 * then at the greatest size, is still parsed whole.
 */
#include "standin/model/JsonFile.h"
#include "files/JsonText.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace standin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Depth 2 gives [[]], so a path into the result gains one /0 for each level.
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

struct Odd {
    // The loop below also compares this text to pick out the size row, so the two must change
    // together.
    std::string what;
    /// Makes the odd file at the path given.
    std::function<void(const std::filesystem::path&)> make;
    std::string reason;
};

constexpr std::size_t bound = std::size_t{1} << 20;

void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(JsonFile, AnOddFileIsRefusedInOneLineThatNamesItAndWhyWithoutBlocking) {
    const std::vector<Odd> table{
        {"missing", [](const auto&) {}, "No such file or directory"},
        {"a directory", [](const auto& file) { std::filesystem::create_directory(file); },
         "it is a folder, not a regular file"},
        // Opened without blocking: a pipe with no writer would otherwise hold the read for ever.
        {"a pipe", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "it is a FIFO, not a regular file"},
        {"a link to a device", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
         "it is a device, not a regular file"},
        {"a dangling link", [](const auto& file) { std::filesystem::create_symlink("nowhere.json", file); },
         "it is a link to nothing"},
        // Told from its size: not a byte of it is read.
        {"larger than the bound", [](const auto& file) { std::filesystem::resize_file(file, bound + 1); },
         "it is larger than 1 MiB"},
        {"not JSON", [](const auto& file) { write(file, R"({"ahead": )"); },
         "not JSON: parse error at line 1, column 11"},
        {"a key twice", [](const auto& file) { write(file, R"({"a": [{"gold": 1, "gems": 2, "gold": 3}]})"); },
         "/a/0/gold is given twice"},
        {"a key twice at the top", [](const auto& file) { write(file, R"({"a~b/c": 1, "a~b/c": 2})"); },
         "/a~0b~1c is given twice"},
        {"too deep", [](const auto& file) { write(file, R"({"a": )" + nested(100'000) + "}"); },
         "/a/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"
         "0/0/0/0/0/0/0/0/0/0 nests deeper than 64 levels"},
    };
    for (const Odd& odd : table) {
        // Every row uses the same file name, so each gets a new folder; a directory or pipe left
        // by one row would stand in the way of the next.
        const tindral::TemporaryFolder folder;
        const std::filesystem::path file = folder.path() / "league.json";
        // resize_file needs a file that exists, so this row starts from a small valid one, which
        // then grows to 1,048,577 bytes.
        if (odd.what == "larger than the bound")
            write(file, "[]");
        odd.make(file);
        EXPECT_THAT([&] { readJsonFile(file, bound); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("Cannot read " + file.string() + ": " + odd.reason)))
            << odd.what;
    }
}

TEST(JsonFile, AFileThatCannotBeOpenedSaysTheSystemsReason) {
    // Permission bits do not stop root, so the read would succeed there and the expected error
    // would not come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    const tindral::TemporaryFolder folder;
    const std::filesystem::path file = folder.write("accounts.json", "[]");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    EXPECT_THAT([&] { readJsonFile(file, bound); },
                ThrowsMessage<std::runtime_error>("Cannot read " + file.string() + ": Permission denied"));
}

TEST(JsonFile, WhatIsWithinTheLimitsIsReadWhole) {
    const tindral::TemporaryFolder folder;
    // The object is itself a level, so one array fewer than the limit just reaches it. The key a
    // comes back in separate objects, which is no repeat.
    const std::string text =
        R"({"a": )" + nested(tindral::files::JsonDepthLimit - 1) + R"(, "b": [{"a": 1}, {"a": 2}], "c": {"a": 3}})";
    EXPECT_EQ(readJsonFile(folder.write("rooms.json", text), bound), nlohmann::json::parse(text));
    // Trailing spaces bring the file to exactly 1,048,576 bytes and leave its value as it was.
    const std::string atTheBound = text + std::string(bound - text.size(), ' ');
    EXPECT_EQ(readJsonFile(folder.write("rooms.json", atTheBound), bound), nlohmann::json::parse(text));
}

} // namespace
} // namespace standin
