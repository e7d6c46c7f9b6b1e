/*
 * Checks that a slot's flags, items, settings and thumbnail survive quits, crashes, failing writes
 * and imports without being mixed up. Tests that break a save make file steps fail through
 * shouldFail, or put files in the way, then call crashAndRestart and look at what the next run
 * loaded. The usual probe is a flag paired with an inventory item that were changed together:
 * after recovery both must be old or both new. Helpers fetch the inventory and files through the
 * running game, so they can be used again after a restart.
 */
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "platform/base/EventBus.hpp"
#include "tests/mivra/TheatreFixture.hpp"
#include "tests/support/LoopbackServer.hpp"

namespace test {
namespace {

using namespace mivra;
using namespace testing;
using platform::Value;

using platform::Path;

class SlotsTest : public TheatreFixture {
protected:
    Inventory& inventory() { return *core().inventory; }
    platform::Files& files() { return game->engine().files; }
};

TEST_F(SlotsTest, QuittingSavesAndTheNextRunResumesTheLastSlot) {
    start();
    core().load(3);
    game->enter("blue");
    flags().set("secret", "attic");
    inventory().pickupItem("stage0Key", true);
    game->step(30);
    // Read right before the restart, since play time has been running until now and the saved
    // value must match it exactly.
    const Value playTime = flags().get("game-playTime");
    game->restart();
    // These steps pass before the game is resumed, and play time must not have grown by them.
    game->step(30);

    EXPECT_EQ(core().getCurrentSlotIndex(), 3);
    EXPECT_EQ(flags().get("game-playTime"), playTime);
    EXPECT_TRUE(inventory().isItemCurrentlyHeld("stage0Key"));
    core().frontend->toggle();
    EXPECT_EQ(game->stageName(), "blue");

    core().load(1);
    EXPECT_FALSE(flags().get("secret"));
    EXPECT_FALSE(inventory().hasItemBeenPickedUp("stage0Key"));
    game->restart();
    // Slot 3 is read while slot 1 is loaded, and nothing has asked for it since the restart.
    EXPECT_EQ(flags().get("secret", 3), Value("attic")) << "the very first look at another slot";
    flags().set("first", true, 4);
    EXPECT_TRUE(flags().get("first", 4));
}

TEST_F(SlotsTest, ASaveThatIsCutShortNeverPartsFlagsFromItems) {
    start();
    // The number of renames that succeed before the disk gives out, from none to three.
    for (int writes = 0; writes <= 3; ++writes) {
        SCOPED_TRACE(writes);
        core().reset();
        inventory().pickupItem("stage0Key", true);
        core().save();

        // The key is traded for another, and the flag says so.
        inventory().dropItem("stage0Key");
        inventory().pickupItem("stage1Key", true);
        flags().set("traded", true);
        // Only renames are counted, because the check of the step comes first and short-circuits.
        // With writes at 1, the first rename finds 1 and passes, the second finds 0 and fails, and
        // so do all later ones. The counter is the lambda's own copy, hence mutable.
        files().shouldFail = [left = writes](const Path&, platform::Files::WriteStep step) mutable {
            return step == platform::Files::WriteStep::Rename && left-- <= 0;
        };
        core().save();
        game->crashAndRestart();

        const bool isTraded = flags().get("traded").boolean();
        // One successful rename is enough for the whole trade to count. With none, the restart
        // must bring back the first key and no flag; from one on, it must bring the second key and
        // the flag, even though later renames failed.
        EXPECT_EQ(isTraded, writes > 0);
        EXPECT_EQ(inventory().isItemCurrentlyHeld("stage1Key"), isTraded);
        EXPECT_EQ(inventory().isItemCurrentlyHeld("stage0Key"), !isTraded);
        EXPECT_FALSE(files().exists(Path::document("slot1.journal")));
    }
}

TEST_F(SlotsTest, OnAFullDiskTheRunKeepsItsFlagsAndItemsInStep) {
    start();
    core().save();
    flags().set("found", true);
    inventory().pickupItem("stage0Key", true);
    // A folder in the way of the item file's next version keeps it from being written, also after a restart.
    files().createDirectory(Path::document("slot1.brondelInventory.partial~"));
    core().save();
    // The journal has to outlive the save as long as the item file cannot be written. If it were
    // gone here, the checks below would not be testing recovery from it.
    ASSERT_TRUE(files().exists(Path::document("slot1.journal")));

    const auto isInStep = [&] { return flags().get("found") && inventory().isItemCurrentlyHeld("stage0Key"); };
    game->crashAndRestart();
    EXPECT_TRUE(isInStep()) << "after a restart";
    // Leaving the slot must not lose the pending items: they are looked up from slot 2 first, and
    // then after coming back.
    core().load(2);
    EXPECT_TRUE(inventory().hasItemBeenPickedUp("stage0Key", 1));
    core().load(1);
    EXPECT_TRUE(isInStep()) << "after a visit to another slot";
    ASSERT_TRUE(core().importSlot(core().exportSlot()));
    EXPECT_TRUE(isInStep()) << "after an import";
}

TEST_F(SlotsTest, WhatKilledWritesLeftIsClearedAtTheNextStart) {
    start().enter("blue");
    // Opening the menu makes the slot's thumbnail, a finished file that has to be there still
    // after the clearing.
    core().frontend->toggle();
    const std::optional<std::string> thumbnail = core().getSlotImage(1);
    ASSERT_TRUE(thumbnail);
    // As a kill in the middle of each of these writes leaves the save folders; the thumbnails have new names each time.
    const std::vector<std::string> leftovers{"slot1.journal.partial~",
                                             "slot1.brondelData.partial~",
                                             "slot1-1700000000.jpg.partial~",
                                             "slot1-1700000107.jpg.partial~",
                                             "settings.ini.partial~",
                                             "photos/slot1/1700000000.png.partial~",
                                             "notes/slot3/1700000000~1.png.partial~",
                                             "screenshots/1.png.partial~"};
    for (const std::string& name : leftovers)
        ASSERT_TRUE(files().write(Path::document(name), "cut off"));
    // What is not the game's own is left alone, as is whatever is finished.
    files().write(Path::document("mods/hat.png.partial~"), "someone else's");
    // These two lie among the game's own saves but lack the ending of an unfinished write, so they
    // must stay with their contents unchanged.
    files().write(Path::document("photos/slot1/1600000000.png"), "a photo");
    files().write(Path::document("slot1.brondelData.damaged"), "kept for mending");

    game->crashAndRestart();
    for (const std::string& name : leftovers)
        EXPECT_FALSE(files().exists(Path::document(name))) << name;
    EXPECT_TRUE(game->hasLogged("Removed 'photos/slot1/1700000000.png.partial~'"));
    EXPECT_TRUE(files().exists(Path::document("mods/hat.png.partial~")));
    EXPECT_EQ(files().read(Path::document("photos/slot1/1600000000.png")), "a photo");
    EXPECT_EQ(files().read(Path::document("slot1.brondelData.damaged")), "kept for mending");
    EXPECT_TRUE(files().exists(Path::document(*thumbnail)));
    EXPECT_EQ(core().getSlotImage(1), thumbnail);
    core().frontend->toggle();
    EXPECT_EQ(game->stageName(), "blue");
}

TEST_F(SlotsTest, DamagedHousekeepingFilesCostNothing) {
    start();
    flags().set("kept", true);
    core().save();
    // Neither file can be used as it stands. The journal must not replace the good save, and a
    // current slot that is not a number falls back to slot 1.
    files().write(Path::document("slot1.journal"), R"({"flags": "???", "inventory": "e30="})");
    files().write(Path::document("currentSlot.dat"), "many");
    game->crashAndRestart();
    EXPECT_EQ(core().getCurrentSlotIndex(), 1);
    EXPECT_TRUE(flags().get("kept"));
}

TEST_F(SlotsTest, AutosaveCountsFromTheLastSave) {
    start({.settings = {{"autosaveFrequency", 2}}});
    int saves = 0;
    // Only the end of a save is counted, so one save adds one and not one for each phase. The
    // subscription is kept in a variable so that it lasts as long as the test.
    const auto counting = game->engine().events.on<Event>(
        [&](const Event& event) { saves += event.is(Event::Type::Save, Event::Phase::Ended); });
    // The setting of 2 means two minutes, or 120,000 milliseconds. The clock first goes to
    // 118,000, where nothing may be saved yet, and the next 2,000 complete the interval.
    game->clock().advance(118'000);
    game->step();
    EXPECT_EQ(saves, 0);
    game->clock().advance(2'000);
    game->step(5);
    EXPECT_EQ(saves, 1);
}

TEST_F(SlotsTest, AResetKeepsTheVersionAndRemovesOnlyTheSlotsOwnThumbnail) {
    start();
    flags().set("originalVersion", "0.9");
    // Only the first name is a thumbnail of slot 1. The second belongs to slot 2, the third is no
    // thumbnail at all, and the last begins like slot 1's but its path leads to a file of slot 2.
    for (const std::string name : {"slot1-123.jpg", "slot2-123.jpg", "slot2.brondelData", "slot1-/../slot2-1.jpg"}) {
        files().write(Path::document(name), "kept");
        // A name with folders in it may not have been written at all, so the check after the reset
        // compares with what was really there.
        const bool existed = files().exists(Path::document(name));
        flags().set("game-slotImage", name);
        core().reset();
        EXPECT_EQ(files().exists(Path::document(name)), existed && name != "slot1-123.jpg") << name;
    }
    EXPECT_FALSE(flags().get("game-slotImage"));
    EXPECT_EQ(core().originalVersion(), "0.9");
}

TEST_F(SlotsTest, TheResetsDelayedStartDoesNotReopenAMenuThatWasClosed) {
    start({.files = {{"game/config/theatre.cfg", R"({"firstStage": "red", "firstStageBeforeFirstChapter": "blue"})"}}});
    core().reset();
    // Closes the menu between the reset and the steps that follow. Whatever the reset still has to
    // do then runs with the menu closed, and must leave it closed.
    core().frontend->toggle();
    game->step(3);
    EXPECT_FALSE(core().frontend->isOpen());
}

TEST_F(SlotsTest, AnImportIsAllOrNothing) {
    start().enter("blue");
    inventory().pickupItem("stage0Key", true);
    game->Brondel().Settings.set("cursorScale", 2);
    const Value exported = core().exportSlot();

    core().load(2);
    game->Brondel().Settings.set("cursorScale", 1);
    flags().set("mine", true);
    // Three parts with three kinds of damage make nine documents, each with its other two parts
    // intact. An import that applied the good parts before it noticed the bad one would lose the
    // flag "mine".
    for (const char* part : {"flags", "inventory", "settings"})
        for (const Value& damage : {Value(), Value("not base64"), Value(12)}) {
            Value document = exported;
            document.set(part, damage);
            EXPECT_FALSE(core().importSlot(document)) << part << damage;
            ASSERT_TRUE(flags().get("mine")) << part << damage;
        }

    ASSERT_TRUE(core().importSlot(exported));
    // An import replaces the slot and does not merge into it, so a flag set before it is gone.
    EXPECT_FALSE(flags().get("mine"));
    EXPECT_TRUE(inventory().isItemCurrentlyHeld("stage0Key"));
    EXPECT_EQ(game->Brondel().Settings.get("cursorScale"), Value(2));
    game->enter("red");
    // The import went into slot 2, which was loaded at the time, although the game was exported
    // from slot 1.
    EXPECT_TRUE(theatre().hasStageBeenVisited("blue", 2));
}

TEST_F(SlotsTest, AnImportCutShortAtAnyWriteKeepsTheOldGameOrTheImportedOne) {
    start().enter("blue");
    inventory().pickupItem("stage0Key", true);
    flags().set("imported", true);
    const Value exported = core().exportSlot();

    bool isCutShort = true;
    // Goes on until a round in which no step failed, so the test need not know how many steps an
    // import takes.
    for (int writes = 0; isCutShort; ++writes) {
        SCOPED_TRACE(writes);
        core().reset();
        inventory().pickupItem("stage1Key", true);
        flags().set("old", true);
        core().save();

        // As if the power went: the step that fails, and every one after it, never reaches the disk.
        isCutShort = false;
        // Here every kind of step is counted, not just renames. With writes at 2, two steps pass
        // and the third sets isCutShort, which stays set and fails all the rest. It is captured by
        // reference because the loop's condition and the last check read it.
        files().shouldFail = [&isCutShort, left = writes](const Path&, platform::Files::WriteStep) mutable {
            isCutShort = isCutShort || left-- <= 0;
            return isCutShort;
        };
        // The import reports success even when its writes fail; what matters is what the next run
        // finds.
        ASSERT_TRUE(core().importSlot(exported));
        // The disk works again before the restart, so that recovery is able to write.
        files().shouldFail = nullptr;
        game->crashAndRestart();

        const bool isOld = flags().get("old") && inventory().isItemCurrentlyHeld("stage1Key");
        const bool isImported = flags().get("imported") && inventory().isItemCurrentlyHeld("stage0Key");
        // Exactly one of the two games must be there. The next two checks are stricter: no flag or
        // item of the other game may have come along, not even an item that was picked up and is
        // no longer held.
        EXPECT_NE(isOld, isImported);
        EXPECT_EQ(isOld, !flags().get("imported") && !inventory().hasItemBeenPickedUp("stage0Key"));
        EXPECT_EQ(isImported, !flags().get("old") && !inventory().hasItemBeenPickedUp("stage1Key"));
        EXPECT_TRUE(isCutShort || isImported) << "a whole import";
    }
}

TEST_F(SlotsTest, TheTerminalCarriesAGameThroughTheCloud) {
    std::string stored;
    // Answers a POST with the code and any other request with the body last posted. It is declared
    // after the string it refers to, so it is destroyed first. It also has to exist before the
    // game starts, because its address goes into the configuration.
    const LoopbackServer cloud([&](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        if (request.method == "POST")
            stored = request.body;
        return {request.method == "POST" ? "AB12" : stored};
    });
    start({.files = {{"game/config/endpoints.cfg", R"({"cloudHost": ")" + cloud.url() + "\"}"}}}).enter("blue");
    game->Brondel().Terminal.submit("exportGame");
    game->waitForNetwork();
    EXPECT_THAT(game->Brondel().Terminal.history(), Contains(AllOf(HasSubstr("Game Exported:"), HasSubstr("AB12"))));

    game->Brondel().Terminal.submit("resetGame");
    EXPECT_EQ(game->stageName(), "red");
    game->Brondel().Terminal.submit("importGame ab12");
    game->waitForNetwork();
    // The code was typed in small letters, but is asked for in capitals as it was given out.
    EXPECT_THAT(cloud.requests().back().target, HasSubstr("AB12"));
    EXPECT_EQ(game->stageName(), "blue");
}

} // namespace
} // namespace test
