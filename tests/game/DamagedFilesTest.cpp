/*
 * Spoils the bytes of saves, settings, photos and imported slots, or makes the disk refuse writes,
 * and checks that the game still reaches a stage and loses nothing that it should have kept. The
 * fixture plays a little, restarts and remembers the documents as `sound`. The random tests write
 * spoiled variants of that snapshot or of an exported slot, start the game again and let
 * lookAround open the screens that read them. The choices come from one generator with a fixed
 * seed, so adding, dropping or moving a draw changes the damage in the draws after it.
 */
#include "mivra/camera/Camera.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/Codec.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"
#include "tests/support/HeadlessGame.hpp"

#include <gmock/gmock.h>

#include <random>

namespace test {
namespace {

using platform::Path;
using platform::Value;

/// A game with a save, a photo and settings on its disk.
struct DamagedFiles : testing::Test {
    HeadlessGame game{{.windowSize = {640, 360}}};
    std::map<std::string, std::string> sound;
    // Each test gets a fixture of its own and so begins at the same point of the sequence, which
    // makes a failing round repeatable.
    std::mt19937 dice{1};

    // The snapshot is read after the restart, so it holds the files as a fresh start leaves them,
    // and a later comparison with it can be exact.
    DamagedFiles() {
        game.enter("hub2");
        game.mivra().inventory->pickupItem("plateCastle");
        game.mivra().camera->takePhoto();
        game.mivra().frontend->toggle();
        game.restart();
        sound = documents();
    }

    // Keys are paths relative to the documents folder: the folder "a/" with the file "b" gives
    // "a/b". Subfolders must be passed with their closing slash.
    std::map<std::string, std::string> documents(const std::string& folder = "") {
        std::map<std::string, std::string> files;
        for (const platform::Files::Entry& entry : game->files.list(Path::document(folder))) {
            // A folder adds only the files inside it, so an empty folder leaves no trace in the
            // result.
            if (entry.isDirectory)
                files.merge(documents(folder + entry.name + "/"));
            else
                files[folder + entry.name] = game->files.read(Path::document(folder + entry.name)).value();
        }
        return files;
    }

    /// Anything that the damage makes throw fails the test.
    void lookAround() {
        mivra::Core& core = game.mivra();
        core.frontend->hidePopup();
        // Not every start leaves the menu open. Where it is open, it has to be shut again before
        // the wait for a stage.
        if (core.frontend->isOpen()) {
            core.frontend->showScreen("loadGame");
            game.step(2);
            // The picture itself is thrown away; it is taken so that a fault in drawing the screen
            // shows up here.
            game->display.screenshot();
            core.frontend->toggle();
        }
        game.waitForStage();
        EXPECT_TRUE(core.theatre->getCurrentStage());
        core.inventory->open();
        game.step(2);
        core.photoAlbum->open();
        game.step(2);
        game->display.screenshot();
    }

    /// Puts something of the wrong kind somewhere in a document that is otherwise well formed.
    Value withOddity(Value value) {
        const Value::List oddities{{}, true, -1, 0, 1e300, "", "../../x", Value::List{1, "a"}, Value::Map{{"a", 1}}};
        // The descent ends at a leaf, at an empty map or, one time in eight, at any level. In
        // {"a": {"b": 5}} the 5 is replaced with a chance of 7/8 * 7/8 = 49/64; otherwise a whole
        // map gives way. The test for size also keeps the modulo below from dividing by zero.
        if (!value.isMap() || value.size() == 0 || dice() % 8 == 0)
            return oddities[dice() % oddities.size()];
        const std::string key = std::next(value.map().begin(), long(dice() % value.size()))->first;
        // `value` is the function's own copy, so the caller's document stays as it was and the
        // changed branch travels back up through the return values.
        value.set(key, withOddity(value[key]));
        return value;
    }

    std::string damaged(std::string bytes) {
        // Random bytes would rarely get past the decoder, so an encoded map is mostly re-encoded
        // with wrong content instead. It meets oddities in 3/4 of the cases, a cut in 1/16 and
        // changed bytes in 3/16. The second oddity can land on the first one and replace it.
        if (const Value decoded = Value::parse(platform::base64Decode(bytes)); decoded.isMap() && dice() % 4 != 0)
            return platform::base64Encode(withOddity(withOddity(decoded)).toJson());
        // An empty file has to leave here, as the loop below takes a remainder by the size. The +
        // 1 lets the cut fall at the very end too, which keeps the file whole.
        if (bytes.empty() || dice() % 4 == 0)
            return bytes.substr(0, dice() % (bytes.size() + 1));
        // One to eight bytes are overwritten with random ones. Two hits can fall on the same
        // place, and a byte can be replaced by its equal.
        for (int flips = 1 + int(dice() % 8); flips > 0; --flips)
            bytes[dice() % bytes.size()] = char(dice());
        return bytes;
    }

    /// A picture damaged as other programs and cut-off copies leave them: a chunk that claims far more than the file
    /// holds, or a file cut short in its data. A palette with transparency has a reader of its own.
    std::string damagedPicture(const std::string& bytes) {
        // The length is given because the data contains zero bytes: without it the string would
        // end before the first of them, after 8 bytes. It has to follow any change to the data.
        static const std::string palette(
            "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x08\x08\x03"
            "\x00\x00\x00\xF3\xD1\x4E\xB9\x00\x00\x00\x09\x50\x4C\x54\x45\xFF\x00\x00\x00\x00\xFF\x00\xFF\x00\x87\x0D"
            "\x1E\x08\x00\x00\x00\x03\x74\x52\x4E\x53\xFF\x80\x00\x7F\x6D\x68\x78\x00\x00\x00\x13\x49\x44\x41\x54\x78"
            "\xDA\x63\x60\x20\x02\x30\x02\x01\x13\x10\xE0\x61\x00\x00\x03\x88\x00\x31\xEB\x54\x91\x89\x00\x00\x00\x00"
            "\x49\x45\x4E\x44\xAE\x42\x60\x82",
            112);
        // A file that is no PNG, such as a JPEG, is replaced by the palette picture but keeps its
        // name, so the ending and the content may disagree.
        const std::string& png = bytes.starts_with("\x89PNG") && dice() % 2 == 0 ? bytes : palette;
        // Two thirds of the 112 bytes of `palette` are 74.
        if (dice() % 2 == 0)
            return png.substr(0, png.size() * 2 / 3);
        // The first 33 bytes of a PNG are its signature of 8 and its header chunk of 25, so the
        // new chunk stands where a reader expects the next one. Its length, 0x7FFFFFF0 or
        // 2147483632, is just within what the format allows, while 16 bytes follow.
        const std::array chunks{"bKGD", "cHRM", "gAMA", "pHYs", "sRGB", "tEXt", "tIME", "zTXt"};
        return png.substr(0, 33) + "\x7F\xFF\xFF\xF0" + chunks[dice() % chunks.size()] + std::string(16, 'x');
    }

    /// VELMARINE_FUZZ_ROUNDS makes a longer run.
    static int rounds() {
        // Text that is no number counts as 0, and then the loops run no round at all.
        const char* given = std::getenv("VELMARINE_FUZZ_ROUNDS");
        return given ? std::atoi(given) : 12;
    }
};

TEST_F(DamagedFiles, OnTheDiskNeverKeepTheGameFromStarting) {
    // The first failing round ends the loop, and the trace names it.
    for (int round = 0; round < rounds() && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        // Every round starts from the sound bytes, so damage does not pile up from one round to
        // the next. About half of the files stay sound, which mixes good and bad files in one
        // start.
        for (const auto& [name, bytes] : sound) {
            const bool isPicture = name.ends_with(".png") || name.ends_with(".jpg");
            const bool isDamaged = dice() % 2 == 0;
            game->files.write(Path::document(name), !isDamaged        ? bytes
                                                    : !isPicture      ? damaged(bytes)
                                                    : dice() % 2 == 0 ? damagedPicture(bytes)
                                                                      : damaged(bytes));
        }
        game.crashAndRestart();
        lookAround();
    }
}

TEST_F(DamagedFiles, InADownloadAreRefusedOrPlayable) {
    // Exported once while the slot is intact; each round spoils one part of a fresh copy.
    const Value exported = game.mivra().exportSlot();
    for (int round = 0; round < rounds() && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        Value download = exported;
        // The array is gone at the end of the line, but the pointer copied out of it refers to a
        // literal and stays valid.
        const char* part = std::array{"flags", "inventory", "settings"}[dice() % 3];
        download.set(part, damaged(exported[part].text()));
        // Refusing the download and taking it are both fine, so the outcome is not looked at: what
        // counts is that the game can be played after the restart.
        game.mivra().importSlot(download);
        game.restart();
        lookAround();
    }
}

TEST_F(DamagedFiles, AFullDiskIsLoggedAndCostsNothingThatWasSaved) {
    // Only the writing step fails, and only for documents. Other folders and the other steps of
    // saving go on as usual.
    game->files.shouldFail = [](const Path& path, platform::Files::WriteStep step) {
        return path.directory == platform::Directory::Documents && step == platform::Files::WriteStep::Write;
    };
    lookAround();
    game.mivra().photoAlbum->close();
    game.mivra().inventory->pickupItem("plateHouse");
    game.mivra().camera->takePhoto();
    game.mivra().frontend->toggle();

    EXPECT_TRUE(game.hasLogged("No space left"));
    // Compares names as well as contents, so a leftover partial file would fail the test just as a
    // lost one would.
    EXPECT_TRUE(documents() == sound);
}

TEST_F(DamagedFiles, ANewSlotOnAFullDiskCanStillBePlayed) {
    // Nothing can be written anywhere, so the flag below can be read back only from memory.
    game->files.shouldFail = [](const Path&, platform::Files::WriteStep) { return true; };
    game.mivra().load(2);
    game.mivra().flags->set("remembered", true);
    EXPECT_TRUE(game.mivra().flags->get("remembered"));
}

TEST_F(DamagedFiles, OnADiskWithNoRoomForTheirCopiesAreLeftAsTheyAreUntilACopyIsKept) {
    const std::array<std::string, 2> slotFiles{"slot1.brondelData", "slot1.brondelInventory"};
    const auto copyBlocker = [](const std::string& name) { return Path::document(name + ".damaged.partial~"); };
    const auto damageSlot = [&] {
        // Leaves out bytes 20 to 22, which makes the file three bytes shorter and shifts the rest.
        // A file of fewer than 23 bytes would make substr throw.
        for (const std::string& name : slotFiles)
            game->files.write(Path::document(name), sound.at(name).substr(0, 20) + sound.at(name).substr(23));
        // Room for a small file still, but not for a copy: a folder stands where the copy would be written first.
        for (const std::string& name : slotFiles)
            game->files.createDirectory(copyBlocker(name));
        // The documents are read after this start, so `before` already includes whatever the start
        // itself did to them.
        game.crashAndRestart();
        return documents();
    };
    const auto isTouched = [&](const std::map<std::string, std::string>& before, const std::string& name) {
        return documents().at(name) != before.at(name);
    };

    std::map<std::string, std::string> damage = damageSlot();
    for (const std::string& name : slotFiles)
        EXPECT_TRUE(game.hasLogged(fmt::format("'{}' is damaged, and no copy could be kept", name))) << name;
    // Play, a save and a restart all have reasons to write the slot, yet the damaged files must
    // stay as they are while no copy of them exists.
    lookAround();
    game.mivra().inventory->pickupItem("plateHouse");
    game.mivra().save();
    game.restart();
    for (const std::string& name : slotFiles)
        EXPECT_FALSE(isTouched(damage, name)) << name;

    for (const std::string& name : slotFiles)
        game->files.remove(copyBlocker(name));
    // With the way clear, the same save first keeps the damaged bytes under ".damaged" and may
    // then replace the file.
    game.mivra().save();
    for (const std::string& name : slotFiles) {
        // A missing copy reads as an empty string here and fails the comparison instead of
        // throwing.
        EXPECT_EQ(documents()[name + ".damaged"], damage.at(name));
        EXPECT_TRUE(isTouched(damage, name)) << name;
    }

    // A new game in the slot is the player's choice to let the old one go.
    for (const std::string& name : slotFiles)
        game->files.remove(Path::document(name + ".damaged"));
    // The earlier copies had to go first, or the check for their absence below would find them.
    // The blocking folders stand again as well, and still the reset must write both files.
    damage = damageSlot();
    game.mivra().reset();
    for (const std::string& name : slotFiles) {
        EXPECT_TRUE(isTouched(damage, name)) << name;
        EXPECT_FALSE(game->files.exists(Path::document(name + ".damaged")));
    }
}

} // namespace
} // namespace test
