/*
 * Checks that saved games, inventories and settings survive restarts, damage, failed writes and
 * bad imports. A typical test changes a store, saves it, calls restart() and loads it again, or
 * puts a prepared file in place first and looks at what loading makes of it. The stores share the
 * documents directory, and several tests run the same content through all of them. Settings have
 * two files of the same name: the shipped defaults, written with files().write(), and the player's
 * copy among the documents.
 */
#include "tests/mivra/libs/FoundationFixture.hpp"

#include "mivra/libs/data/Data.hpp"
#include "mivra/libs/inventory/Inventory.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/base/Codec.hpp"

#include <cstdio>

namespace test {
namespace {

using brondel::Container;
using brondel::ContainerEvent;
using platform::base64Encode;

class Storage : public FoundationTest {
protected:
    // Fetches a container and loads it at once, so it is ready for use. Tests call this again and
    // again on the same container, which relies on load() keeping changes that are not saved yet.
    Container& slot(std::string_view name = "slot1") {
        Container& container = Brondel->Data.loadContainer(name);
        container.load();
        return container;
    }

    /// What a shell pipeline makes of a document.
    std::string throughTools(std::string_view name, const std::string& pipeline) {
        // The path stands in single quotes in a shell command, so a document name must not contain
        // one.
        const std::string command = "cat '" + *files().fullPath(Path::document(name)) + "' | " + pipeline;
        // pclose is the deleter, so the pipe is closed and the child process collected on every
        // way out.
        const std::unique_ptr<FILE, int (*)(FILE*)> tool(popen(command.c_str(), "r"), pclose);
        std::string output;
        // An int is needed here: in a char the byte 0xFF could not be told from EOF.
        for (int c; (c = std::fgetc(tool.get())) != EOF;)
            output += char(c);
        return output;
    }
};

// Contents that no store may accept: Base64 cut off at 30 characters, which is no multiple of
// four, raw bytes, text that is not JSON, JSON of the wrong shape, and nesting 100'000 deep, with
// and without Base64. The explicit length 11 keeps the leading zero byte. The first entry is
// compared by position in a test below, so take care when reordering.
std::vector<std::string> damagedContents() {
    const std::string deep(100'000, '[');
    return {base64Encode(R"({"flags":{"data":{"door":true},"header":{}}})").substr(0, 30),
            std::string("\0\xff\xfe\x01 binary", 11),
            base64Encode("not JSON"),
            base64Encode("[1,2]"),
            base64Encode(R"({"flags":7})"),
            base64Encode(deep),
            deep};
}

TEST_F(Storage, OtherToolsReadWhatIsWritten) {
    slot().set("door", Value::Map{{"turns", 3}, {"name", "ö"}}, "flags");
    slot().save();
    // With -j jq prints both results without line breaks, which puts the version 0.1 right behind
    // the data. "name" comes before "turns" although it was given second.
    EXPECT_EQ(throughTools("slot1.brondelData", "base64 -d | jq -cj '.flags | .data, .header.version'"),
              R"({"door":{"name":"ö","turns":3}}0.1)");
    // The checksum is the MD5 of the box's data as compact JSON, without a trailing newline, which
    // is why -j matters here. cut keeps the 32 hex digits and drops what md5sum prints after them.
    EXPECT_EQ(throughTools("slot1.brondelData", "base64 -d | jq -cj .flags.data | md5sum | cut -c -32"),
              throughTools("slot1.brondelData", "base64 -d | jq -r .flags.header.checksum"));

    Brondel->Data.init({.key = "secret"});
    Brondel->Data.set("gold", 5);
    Brondel->Data.save();
    // The order of the layers shows in the pipeline: JSON is encoded as Base64 first and encrypted
    // afterwards. With a key the checksum becomes an HMAC-MD5, and a value set without a box name
    // goes to "default".
    const Value opened =
        json(throughTools("brondel.brondelData", "openssl enc -d -aes-256-cbc -pbkdf2 -k secret | base64 -d"));
    EXPECT_EQ(opened["default"]["data"]["gold"], 5);
    EXPECT_EQ(opened["default"]["header"]["checksum"], platform::hmacMd5(R"({"gold":5})", "secret"));

    Brondel->Inventory.pickupItem("key", 2);
    Brondel->Inventory.save();
    EXPECT_EQ(throughTools("brondel.brondelInventory", "base64 -d"), R"({"key":{"count":2,"time":1700000000}})");
}

TEST_F(Storage, AContainerIsInertUntilItsSecondFetchOrLoad) {
    slot().set("door", true, "flags");
    slot().save();
    restart();

    Container& first = Brondel->Data.loadContainer("slot1");
    // The container has not read its file yet. The write is ignored and save() refuses, because
    // otherwise an empty container would overwrite the saved game.
    first.set("lost", 1, "flags");
    EXPECT_FALSE(first.get("door", "flags"));
    EXPECT_FALSE(first.save());

    // The second fetch returns the same object and loads it, so the reference taken earlier stays
    // good. "lost" is missing from the data, so the early write was not merely postponed.
    EXPECT_EQ(&Brondel->Data.loadContainer("slot1"), &first);
    EXPECT_EQ(first.getAll("flags"), json(R"({"door":true})"));
    EXPECT_TRUE(first.authenticate("flags"));
    EXPECT_EQ(Brondel->Data.getContainer("slot2"), nullptr);
}

TEST_F(Storage, ConditionalWritesRespectWhatIsStored) {
    Container& box = slot();
    box.set("seen", false);
    box.set("word", "one");
    // A stored false counts as present, so "seen" stays false.
    box.setIfNew("seen", true);
    box.setIfNew("count", 1);
    // The count goes from 1 to 5 and back to 4. Incrementing a text leaves it as it is, and
    // incrementing a missing key does not create it.
    box.increment("count", 4);
    box.decrement("count");
    box.increment("word");
    box.increment("missing");
    EXPECT_EQ(box.getAll(), json(R"({"seen":false,"word":"one","count":4})"));
    EXPECT_TRUE(box.isHigher("count", 3));
    EXPECT_FALSE(box.isLower("word", 3));
}

TEST_F(Storage, TheChecksumIsThatOfTheLastSetEvenAfterAWipe) {
    slot().set("door", true);
    const std::optional<std::string> checksum = slot().hash();
    slot().wipe();
    // wipe() empties the data but leaves the old checksum, so the two no longer agree.
    EXPECT_FALSE(slot().authenticate());
    slot().duplicate("copy");
    // The copy takes over the whole header, including the name "default" of the box it was made
    // from.
    const Value header = json(platform::base64Decode(*slot().exportBox("copy")))["header"];
    EXPECT_EQ(header["checksum"], *checksum);
    EXPECT_EQ(header["name"], "default");
}

TEST_F(Storage, DamagedFilesLoadAsEmptyAndAreKeptAside) {
    for (const std::string& content : damagedContents()) {
        putDocument("slot1.brondelData", content);
        putDocument("slot1.brondelInventory", content);
        putDocument("settings.ini", content);
        // Without a restart the stores would go on using what they already hold in memory and
        // never read the damaged files.
        restart();

        EXPECT_THAT(slot().list(), IsEmpty());
        // Saving has to work after a damaged load, which is why the bad file must have been moved
        // aside: this save takes its name.
        EXPECT_TRUE(slot().save());
        Brondel->Inventory.loadInventory("slot1").load();
        EXPECT_EQ(Brondel->Inventory.getInventory("slot1").countItems(), 0);
        Brondel->Settings.init();
        EXPECT_TRUE(Brondel->Settings.get("autosaveEnabled"));
        EXPECT_TRUE(Brondel->Utilities.decodeJsonFile("settings.ini", platform::Directory::Documents).isAbsent());
    }
    // The first copy has the plain name and still holds the first content, so later ones did not
    // overwrite it. The counts show that each of the seven contents was kept under a name of its
    // own.
    EXPECT_EQ(document("slot1.brondelData.damaged"), damagedContents().front());
    EXPECT_EQ(filesWith("brondelData.damaged").size(), damagedContents().size());
    EXPECT_EQ(filesWith("brondelInventory.damaged").size(), damagedContents().size());
    EXPECT_TRUE(host->hasLogged("'slot1.brondelData' is damaged"));
}

TEST_F(Storage, EmptyFilesAndEmptyListsAreNotDamage) {
    slot();
    EXPECT_EQ(document("slot1.brondelData"), "");
    // An empty list stands where a map is expected and is taken as an empty box. A wrong checksum
    // does not make a file damaged either; it is for authenticate() to report.
    putDocument("slot2.brondelData", base64Encode(R"({"flags":{"data":[],"header":{"checksum":"wrong"}}})"));
    putDocument("brondel.brondelInventory", base64Encode("[]"));
    restart();

    slot();
    Brondel->Inventory.init();
    EXPECT_THAT(slot("slot2").list(), ElementsAre("flags"));
    EXPECT_THAT(filesWith("damaged"), IsEmpty());
}

TEST_F(Storage, ABadImportChangesNothing) {
    slot().set("door", true);
    Brondel->Inventory.pickupItem("key");
    std::vector<std::string> texts = damagedContents();
    // Three more texts that are no damage to a file but no use as an import: nothing at all, a
    // bare number, and a box whose data is a list with content, unlike the empty list accepted
    // above.
    texts.insert(texts.end(), {"", base64Encode("5"), base64Encode(R"({"data":[1]})")});
    for (const std::string& text : texts) {
        EXPECT_FALSE(slot().importBox(text));
        EXPECT_FALSE(Brondel->Inventory.importItems(text));
        EXPECT_EQ(Brondel->Data.importContainer(text, "slot1"), nullptr);
        EXPECT_FALSE(Brondel->Settings.importValues(text));
    }
    // Both values were there before the first import, so they show that none of the refused texts
    // cleared anything on its way.
    EXPECT_TRUE(slot().get("door"));
    EXPECT_EQ(Brondel->Inventory.countItems(), 1);
}

TEST_F(Storage, AWriteThatFailsAtAnyStepLeavesTheOldFileWhole) {
    using enum platform::Files::WriteStep;
    // Changes and saves one store of each kind, so that every write step is tried on three files
    // at once. The results come back in the order container, inventory, settings.
    const auto changeAndSave = [this](int value) {
        slot().set("turns", value);
        Brondel->Inventory.pickupItem("coin");
        Brondel->Settings.set("cursorScale", value, true);
        return std::vector{slot().save(), Brondel->Inventory.save(), Brondel->Settings.save()};
    };
    const auto contents = [this] {
        return std::vector{document("slot1.brondelData"), document("brondel.brondelInventory"),
                           document("settings.ini")};
    };
    ASSERT_THAT(changeAndSave(1), testing::Each(true));
    const auto saved = contents();

    // Each step fails in turn. Rename comes last, so whatever fails before or at it must find the
    // old file still complete.
    for (const auto failing : {Open, Write, Flush, Rename}) {
        files().shouldFail = [failing](const Path&, auto step) { return step == failing; };
        // From the second pass on, the container and settings are given the value 2 they already
        // hold. save() must still try and report failure, since that value has never reached the
        // disk.
        EXPECT_THAT(changeAndSave(2), testing::Each(false));
        EXPECT_EQ(contents(), saved);
    }
    files().shouldFail = nullptr;
    // The change outlived the failed writes in memory and is written as soon as writing works
    // again.
    EXPECT_TRUE(Brondel->Settings.save());
    EXPECT_EQ(document("settings.ini"), "cursorScale:2,\n");
}

TEST_F(Storage, AChunkedSaveWritesWhatWasThereWhenItBeganAndIsFinishedOnExit) {
    brondel::Data& data = Brondel->Data;
    data.init({.chunkSize = 50, .plaintext = true});
    data.set("turns", 1);
    data.save();
    // Changed while the first save is under way. That save must still write 1, the value from the
    // moment it began.
    data.set("turns", 2);
    host->step();
    // A second save is refused while one is running, and the file stays empty until the whole text
    // is ready.
    EXPECT_FALSE(data.save());
    EXPECT_EQ(document("brondel.brondelData"), "");
    ASSERT_TRUE(host->waitUntil([&] { return !data.isSaving(); }));
    EXPECT_EQ(json(*document("brondel.brondelData"))["default"]["data"]["turns"], 1);

    data.save();
    // No step is run after this save(), so shutDown() has to finish it; otherwise the file would
    // still hold 1.
    engine().shutDown();
    EXPECT_EQ(json(*document("brondel.brondelData"))["default"]["data"]["turns"], 2);
}

TEST_F(Storage, ADuplicateIsEncryptedWithTheRealKeyWhichIsNeverLogged) {
    Brondel->Data.init({.key = "secret", .logging = true});
    Brondel->Data.set("gold", 5, "purse");
    // The copy is written by the container that holds the key. Opening it below with "secret"
    // fails if it was encrypted with anything else, and the log must show the save but not the
    // key.
    Brondel->Data.duplicateContainer("copy");
    EXPECT_THAT(*document("brondel.log"), HasSubstr(" BrondelData: save() - Data saved.\n"));
    EXPECT_THAT(*document("brondel.log"), Not(HasSubstr("secret")));
    restart();

    Container& copy = Brondel->Data.loadContainer("copy");
    copy.init({.key = "secret"});
    EXPECT_EQ(copy.get("gold", "purse"), 5);
}

TEST_F(Storage, ListenersHearASetBeforeItsAutosave) {
    std::vector<std::string> heard;
    const auto onSave = slot().addEventListener(ContainerEvent::Name::Save, [&](const ContainerEvent& event) {
        heard.push_back(event.phase == ContainerEvent::Phase::Started ? "saving" : "saved in " + event.elapsed);
    });
    // Set before the second listener and the autosave exist, so it is not heard; it only supplies
    // the old value 1.
    slot().set("turns", 1);
    const auto onSet = slot().addEventListener(ContainerEvent::Name::Set, [&](const ContainerEvent& event) {
        heard.push_back(event.oldValue->toJson() + " to " + event.newValue->toJson());
    });
    slot().enableAutosave();
    slot().increment("turns");
    // The set is reported before the save it triggers, so a listener sees the change first. The
    // elapsed time is 0.000 because the test's clock moves only when told to.
    EXPECT_THAT(heard, ElementsAre("1 to 2", "saving", "saved in 0.000"));
}

TEST_F(Storage, ItemsAreCountedRememberedAndKeepTheirOrder) {
    brondel::Inventory& store = Brondel->Inventory.loadInventory("slot1");
    store.pickupItem("torch");
    // Gives the first torch an earlier time than the items that follow, which all share one clock
    // reading.
    host->clock().advance(5000);
    for (const char* item : {"rope", "coin", "torch", "map", "note"})
        store.pickupItem(item);
    // Dropping three when one is held stops at zero, and the map is still remembered as picked up.
    // The true for the note makes the inventory forget it altogether.
    store.dropItem("map", 3);
    store.dropItem("note", 1, true);
    store.save();
    restart();

    brondel::Inventory& loaded = Brondel->Inventory.loadInventory("slot1");
    loaded.load();
    // The torch leads, having been picked up first. Rope and coin have the same time and come in
    // alphabetical order, although the rope was taken before the coin.
    EXPECT_THAT(loaded.getItemList(), ElementsAre("torch", "coin", "rope"));
    // Two torches, a coin and a rope.
    EXPECT_EQ(loaded.countItems(), 4);
    EXPECT_TRUE(loaded.hasItemBeenPickedUp("map"));
    EXPECT_FALSE(loaded.hasItemBeenPickedUp("note"));
    // An unknown name yields the main inventory instead of failing.
    EXPECT_EQ(&Brondel->Inventory.getInventory("slot9"), &Brondel->Inventory);
}

TEST_F(Storage, APlainItemFileStaysPlain) {
    const std::string plain = R"({"key":{"count":1,"time":5}})";
    putDocument("brondel.brondelInventory", plain);
    Brondel->Inventory.init();
    EXPECT_TRUE(Brondel->Inventory.isItemCurrentlyHeld("key"));
    // Loading must not rewrite the file as Base64, and from then on a Base64 import is refused as
    // well.
    EXPECT_EQ(document("brondel.brondelInventory"), plain);
    EXPECT_FALSE(Brondel->Inventory.importItems(base64Encode(plain)));
}

TEST_F(Storage, SettingsLinesAreReadWithAllTheirQuirks) {
    // The comma inside a quoted value is lost, and quoted "true" and "12" become a boolean and a
    // number. Lines with a map, with a colon inside the value or without any value are dropped. Of
    // two lines with one name the later wins.
    files().write("settings.ini", "number:10,\r\ncolour:\"#74c3c\",\ncomma:\"a,b\",\nword:\"true\",\nnumeral:\"12\",\n"
                                  "bare:fast,\nlist:[1,2],\nmap:{\"a\":1},\ncolon:\"a:b\",\ntwice:1,\ntwice:2,\nodd\n");
    Brondel->Settings.init();
    EXPECT_EQ(json(Brondel->Settings.exportValues()),
              json(R"({"number":10, "colour":"#74c3c", "comma":"ab", "word":true, "numeral":12, "bare":"fast",
                       "list":[1,2], "twice":2})"));
}

TEST_F(Storage, DefaultsFollowThePlatformClass) {
    // The line without a suffix decides on desktop and television, even though one for desktop
    // stands before it. That desktop line gives the web its 2, the mobile one gives phones 3, and
    // the switch one gives the console 4.
    const std::pair<platform::SystemInfo, int> cases[] = {{device::desktop(), 1},
                                                          {device::television(), 1},
                                                          {device::web(), 2},
                                                          {device::phone(), 3},
                                                          {device::console(), 4}};
    for (const auto& [system, size] : cases) {
        startOn({.system = system});
        files().write("settings.ini", "size--desktop:2,\nsize:1,\nsize--mobile:3,\nsize--switch:4,\n");
        Brondel->Settings.init();
        EXPECT_EQ(Brondel->Settings.get("size"), size) << system.platform;
    }
}

TEST_F(Storage, ThePlayersSettingsAreWrittenOnlyWhenTheyChange) {
    files().write("settings.ini", "muted:false,\nvolume:1,\n");
    brondel::Settings& settings = Brondel->Settings;
    settings.init();
    // A default of false reads as absent through get(); is() below tells the stored false apart.
    EXPECT_TRUE(settings.get("muted").isAbsent());
    // The import changes the value in memory without writing. Setting the same 0.5 again is no
    // change, so the player still has no file.
    EXPECT_TRUE(settings.importValues(base64Encode(R"({"volume":0.5})"), true));
    settings.set("volume", 0.5);
    EXPECT_EQ(document("settings.ini"), std::nullopt);

    // Storing false over the shipped false does count as a change. The write takes in every
    // setting, including the imported volume.
    settings.set("muted", false);
    EXPECT_TRUE(settings.is("muted", false));
    EXPECT_EQ(document("settings.ini"), "muted:false,\nvolume:0.5,\n");
    // Resets the named setting only, so the volume keeps 0.5 until the reset without names.
    settings.reset({"muted"});
    EXPECT_EQ(settings.get("volume"), 0.5);
    settings.reset();
    EXPECT_EQ(document("settings.ini"), "muted:false,\nvolume:1,\n");
}

TEST_F(Storage, AKeptSettingKeyReadsWhatTheNameReadsAfterEveryChange) {
    files().write("settings.ini", "volume:1,\nmuted:false,\nsize--desktop:2,\n");
    brondel::Settings& settings = Brondel->Settings;
    settings.init();
    // The keys are made once and kept through all the changes below, including "missing", which
    // has no value at first.
    const brondel::SettingKey volume("volume"), muted("muted"), size("size"), missing("missing");
    // The changes build on one another in this order. Together they replace, add, empty and remove
    // values, and the last one loads defaults that no longer contain "muted".
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"set", [&] { settings.set("volume", 0.5, true); }},
        {"set anew", [&] { settings.set("missing", "here", true); }},
        {"set to false", [&] { settings.set("muted", false, true); }},
        {"set to nothing", [&] { settings.set("volume", {}, true); }},
        {"reset of one", [&] { settings.reset({"muted"}, true); }},
        {"import", [&] { EXPECT_TRUE(settings.importValues(R"({"size":7,"volume":3})")); }},
        {"reset of all", [&] { settings.resetAll(true); }},
        {"new defaults",
         [&] {
             files().write("settings.ini", "volume:9,\nsize:4,\n");
             settings.init();
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        for (const brondel::SettingKey* key : {&volume, &muted, &size, &missing}) {
            EXPECT_EQ(settings.get(*key), settings.get(key->name())) << change << ": " << key->name();
            // Equal values are not enough: both lookups must return the very same object, so a key
            // that held on to an outdated copy would fail here. This also holds for a setting
            // without a value.
            EXPECT_EQ(&settings.get(*key), &settings.get(key->name())) << change << ": " << key->name();
        }
    }
}

TEST_F(Storage, EveryShippedSettingIsReadAndSurvivesASave) {
    Brondel->Settings.init();
    const std::string shipped = Brondel->Settings.exportValues();
    // One setting per line of the shipped file: a line that is dropped or repeats a name would
    // make the numbers differ.
    EXPECT_EQ(json(shipped).size(), brondel::Utilities::splitString(*files().read("settings.ini"), "\n").size());
    // reset() writes the defaults to the player's file, so after the restart they are read back
    // from there, and each value has to survive being written and parsed again.
    Brondel->Settings.reset();
    restart();
    Brondel->Settings.init();
    EXPECT_EQ(Brondel->Settings.exportValues(), shipped);
}

} // namespace
} // namespace test
