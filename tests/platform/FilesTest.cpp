/*
 * Exercises the file layer on a headless engine: a write replaces a file whole or not at all,
 * names cannot leave their directory, the resource roots read as one folder, and leftovers of
 * broken writes are swept up. Failures are injected through the shouldFail hook, which is given
 * the step of the write and decides whether it fails.
 */
#include "platform/files/Files.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

TEST(Files, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
    using enum Files::WriteStep;
    test::HeadlessEngine engine;
    const Path save = Path::document("saves/slot1");
    ASSERT_TRUE(engine->files.write(save, "old"));

    for (const Files::WriteStep failing : {Open, Write, Flush, Rename}) {
        engine->files.shouldFail = [failing](const Path&, Files::WriteStep step) { return step == failing; };
        EXPECT_FALSE(engine->files.write(save, "new"));
        EXPECT_EQ(engine->files.read(save), "old");
    }
    // A single entry means that the failed attempts left no half-written file beside slot1.
    EXPECT_EQ(engine->files.list(Path::document("saves")).size(), 1u);
    EXPECT_TRUE(engine.hasLogged("Could not write 'saves/slot1': No space left"));
}

TEST(Files, NoNameLeavesItsDirectory) {
    test::HeadlessEngine engine;
    ASSERT_TRUE(engine->files.write(Path::temporary("secret"), "x"));

    for (const char* name : {"../temporary/secret", "a/../../temporary/secret", "/etc/passwd", ".."}) {
        const Path path = Path::document(name);
        // The later calls are reached only because the earlier ones fail, so one expectation
        // covers reading, writing and removing.
        EXPECT_FALSE(engine->files.read(path) || engine->files.write(path, "y") || engine->files.remove(path)) << name;
        EXPECT_TRUE(engine->files.list(path).empty()) << name;
    }
    EXPECT_EQ(engine->files.read(Path::temporary("secret")), "x");
}

TEST(Files, ResourceRootsReadAsOneSortedFolder) {
    test::HeadlessEngine engine({.fixtures = {"media"}});
    // The media fixture has a tone.ogg too. The written copy hides it, and the name must still be
    // listed once.
    engine->files.write("tone.ogg", "laid over");
    engine->files.write("a first", "");

    std::vector<std::string> names;
    for (const Files::Entry& entry : engine->files.list(""))
        names.push_back(entry.name);

    EXPECT_EQ(engine->files.read("tone.ogg"), "laid over");
    EXPECT_TRUE(std::ranges::is_sorted(names));
    for (const char* name : {"tone.ogg", "redThenBlue.ogv", "a first", "game"})
        EXPECT_EQ(std::ranges::count(names, name), 1) << name;
}

TEST(Files, OnlyWhatAWriteLeftUnfinishedIsClearedAway) {
    test::HeadlessEngine engine;
    Files& files = engine->files;
    // The mark counts only at the end of a name and with its dot: "notes.partial~.txt" has it in
    // the middle and "partial~" has no dot in front, so both are kept.
    const std::vector<std::string> finished{"slot1.journal",      "slot1-1700000000.jpg",
                                            "slot1.brondelData",  "slot1.brondelData.damaged",
                                            "notes.partial~.txt", "partial~"};
    const std::vector<std::string> unfinished{"slot1-1700000000.jpg.partial~", "slot1-1700000107.jpg.partial~",
                                              "slot1.journal.partial~"};
    for (const auto& names : {finished, unfinished})
        for (const std::string& name : names)
            ASSERT_TRUE(files.write(Path::document(name), "bytes"));
    // A folder is no file that a write left, and the folders below are each their owner's.
    ASSERT_TRUE(files.createDirectory(Path::document("slot2.brondelData.partial~")));
    ASSERT_TRUE(files.write(Path::document("photos/slot1/1700000000.png.partial~"), "bytes"));

    // The result is compared in order, so the names must come back sorted: '-' comes before '.',
    // which puts the two pictures ahead of the journal.
    EXPECT_EQ(files.removeUnfinishedWrites(Path::document("")), unfinished);
    for (const std::string& name : finished)
        EXPECT_EQ(files.read(Path::document(name)), "bytes") << name;
    for (const std::string& name : unfinished)
        EXPECT_FALSE(files.exists(Path::document(name))) << name;
    EXPECT_TRUE(files.isDirectory(Path::document("slot2.brondelData.partial~")));
    EXPECT_TRUE(files.exists(Path::document("photos/slot1/1700000000.png.partial~")));
    // A folder that does not exist and one outside the documents both give an empty result.
    EXPECT_TRUE(files.removeUnfinishedWrites(Path::document("nowhere")).empty());
    EXPECT_TRUE(files.removeUnfinishedWrites(Path::document("../temporary")).empty());
}

} // namespace
} // namespace platform
