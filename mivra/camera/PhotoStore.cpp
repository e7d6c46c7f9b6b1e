/*
 * Photos and notes are picture files named by decimal seconds, and the listed IDs, place records,
 * note index and photographed stages are held in memory and copied to flags when they change.
 * `onLoad` picks the slot's folders and then runs `postInit`, which rebuilds the list from the
 * flags on a console and from the folders elsewhere. The derived camera asks for `nextPhotoID`,
 * writes the file and then calls `addPhoto`. Lookups use binary search, so IDs must enter through
 * `listPhoto`, which keeps the list ascending and free of duplicates. Deleting a photo keeps its
 * record, and so its ID stays taken.
 */
#include "mivra/camera/PhotoStore.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/files/Files.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>
#include <charconv>

namespace mivra {

using platform::Directory;
using platform::Path;

namespace {

// These names are keys in the saved flags, so changing one would cut existing slots off from what
// they hold.
constexpr std::string_view photosFlag = "photos";
constexpr std::string_view recordsFlag = "metadata-photos";
constexpr std::string_view notesFlag = "notes";
constexpr std::string_view stagesFlag = "camera-photographedStages";
constexpr std::string_view fileSuffix = ".png";

/// Only the very text that the time would be written as, so that each time has one file.
std::optional<std::int64_t> parseTime(std::string_view text) {
    // A failed or overflowing parse leaves -1 here, which the next check turns down. "007" parses
    // as 7 and "12a" as 12, but neither equals the number written back as text, so both are
    // refused.
    std::int64_t time = -1;
    std::from_chars(text.data(), text.data() + text.size(), time);
    return time >= 0 && std::to_string(time) == text ? std::optional(time) : std::nullopt;
}

/// The names of a folder's pictures, without their extension.
std::vector<std::string> listPictures(const platform::Files& files, const Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : files.list(folder))
        if (!entry.isDirectory && entry.name.ends_with(fileSuffix))
            names.push_back(entry.name.substr(0, entry.name.size() - fileSuffix.size()));
    return names;
}

Path pictureIn(const Path& folder, std::string_view name) {
    return {fmt::format("{}/{}{}", folder.name, name, fileSuffix), folder.directory};
}

// The "~" closes the number: "12~" does not begin "123~50", so photo 12 does not pick up the notes
// of photo 123.
std::string notePrefix(PhotoID photoID) {
    return fmt::format("{}~", photoID);
}

} // namespace

PhotoStore::PhotoStore(const Context& context) : Manager(context) {}

// Runs again for each loaded slot, so the list is emptied before it is refilled. The folders are
// created first, as the listing and later writes count on them.
void PhotoStore::postInit() {
    for (const Directory directory : {Directory::Temporary, Directory::Documents}) {
        engine.files.createDirectory(photoFolder(directory));
        engine.files.createDirectory(noteFolder(directory));
    }
    _records = mivra.flags->get(recordsFlag);
    _photos.clear();

    if (Brondel.Device.isConsole()) {
        const Value listed = mivra.flags->get(photosFlag);
        for (const Value& entry : listed.list())
            if (const auto photoID = parseTime(entry.toString()))
                listPhoto(*photoID);
        _noteIndex = mivra.flags->get(notesFlag);
        return;
    }

    // The order of the folder listing does not matter, because `listPhoto` sorts by number: 9
    // comes before 10, though as text it would not. Files whose name is not a plain time are
    // passed over.
    for (const std::string& name : listPictures(engine.files, photoFolder()))
        if (const auto photoID = parseTime(name))
            listPhoto(*photoID);
    _noteIndex = Value::listOf(listPictures(engine.files, noteFolder()));
    // The flags follow the folders here, so pictures added or removed outside the game are
    // reflected in them.
    writePhotoList();
    mivra.flags->set(notesFlag, _noteIndex);
}

// The suffix must be set before `postInit`, which builds its paths from it: "slot2" gives
// "photos/slot2". Until the first load it is empty and the folder is plain "photos".
void PhotoStore::onLoad(const std::string& slotName) {
    _slotSuffix = "/" + slotName;
    postInit();
    _photographedStages = mivra.flags->get(stagesFlag);
}

// Deletion comes first because on a console `clearNotes` finds the note files through
// `_noteIndex`. Emptying the index earlier would leave those files on disk.
void PhotoStore::reset() {
    deleteAllPhotos();
    _photographedStages = {};
    _records = {};
    _noteIndex = {};
}

Path PhotoStore::getPhotoPath(PhotoID photoID) const {
    return pictureIn(photoFolder(), std::to_string(photoID));
}

platform::Image* PhotoStore::getPhoto(PhotoID photoID) const {
    const Path path = getPhotoPath(photoID);
    // The size doubles as a test of the file: without one, no image is added to the display.
    return engine.display.imageSize(path) ? &engine.display.add<platform::Image>(path) : nullptr;
}

// Also answers for a deleted photo, since `deletePhoto` leaves the record in place.
std::optional<PhotoRecord> PhotoStore::getPhotoData(PhotoID photoID) const {
    const Value& record = _records[std::to_string(photoID)];
    if (!record.isMap())
        return {};
    return PhotoRecord{photoID, record["stage"].text(), record["area"].text(), record["location"].text(),
                       record["chapter"].integer()};
}

// The event goes out last, so listeners find the photo gone from both the list and the folder. The
// ID is passed by value, which lets `deleteAllPhotos` hand over an element of the very list that
// shrinks here.
void PhotoStore::deletePhoto(PhotoID photoID) {
    std::erase(_photos, photoID);
    writePhotoList();
    engine.files.remove(getPhotoPath(photoID));
    engine.events.dispatch(
        Event{.type = Event::Type::Camera, .phase = Event::Phase::PhotoDeleted, .id = std::to_string(photoID)});
}

void PhotoStore::deleteAllPhotos() {
    // Ends because `deletePhoto` takes the last ID off the list each time round. Notes go first,
    // as `deletePhoto` does not touch them.
    while (!_photos.empty()) {
        clearNotes(_photos.back());
        deletePhoto(_photos.back());
    }
    // The loop writes nothing when there were no photos, so this makes sure that the flag holds an
    // empty list.
    writePhotoList();
    Brondel.Terminal.print("Deleting all photos.");
}

// The temporary file has the same relative name, slot folder included. If it cannot be moved, the
// list stays as it was.
void PhotoStore::restorePhoto(PhotoID photoID) {
    const Path path = getPhotoPath(photoID);
    if (!engine.files.rename(Path::temporary(path.name), path))
        return;
    // Another picture may have been shown from this path before, and the display must not go on
    // using it.
    engine.display.forgetImage(path);
    listPhoto(photoID);
    writePhotoList();
}

std::vector<NoteID> PhotoStore::getNoteIDs(PhotoID photoID) const {
    const std::string prefix = notePrefix(photoID);
    std::vector<NoteID> notes;
    const auto add = [&](std::string_view timeText) {
        if (const auto time = parseTime(timeText))
            notes.push_back({prefix + std::string(timeText), *time});
    };

    if (Brondel.Device.isConsole()) {
        for (const Value& record : _noteIndex[std::to_string(photoID)].list())
            add(record["time"].toString());
        // Clearing a photo's notes leaves their records behind.
        std::erase_if(notes, [&](const NoteID& note) { return !engine.files.exists(getNotePath(photoID, note.time)); });
    } else {
        // For photo 100, "100~250" passes the prefix test and "250" is read as the note's time.
        for (const std::string& name : listPictures(engine.files, noteFolder()))
            if (name.starts_with(prefix))
                add(std::string_view(name).substr(prefix.size()));
    }
    std::ranges::stable_sort(notes, std::greater{}, &NoteID::time);
    return notes;
}

std::vector<Path> PhotoStore::getNotePaths(PhotoID photoID) const {
    std::vector<Path> paths;
    for (const NoteID& note : getNoteIDs(photoID))
        paths.push_back(getNotePath(photoID, note.time));
    return paths;
}

platform::Group* PhotoStore::getNotes(PhotoID photoID, Size size) const {
    const std::vector<Path> paths = getNotePaths(photoID);
    if (paths.empty())
        return nullptr;
    auto& notes = engine.display.add<platform::Group>();
    for (const Path& path : paths)
        notes.add<platform::Image>(path, size);
    return &notes;
}

Path PhotoStore::getNotePath(PhotoID photoID, std::int64_t time) const {
    return pictureIn(noteFolder(), notePrefix(photoID) + std::to_string(time));
}

// Call this after the file is written to `getNotePath`: on a console `getNoteIDs` rebuilds the
// path from `time` and drops records without a file. It does not read `filename`.
void PhotoStore::saveNotes(PhotoID photoID, std::int64_t time, const std::string& filename) {
    _noteIndex.edit(std::to_string(photoID))
        .append(Value::Map{{"photoID", photoID}, {"time", time}, {"filename", filename}});
    mivra.flags->set(notesFlag, _noteIndex);
}

void PhotoStore::clearNotes(PhotoID photoID) {
    for (const Path& path : getNotePaths(photoID))
        engine.files.remove(path);
}

// File names stay the same, so the console's records, which `clearNotes` left behind, count again
// once the files are back.
void PhotoStore::restoreNotes(PhotoID photoID) {
    const Path folder = noteFolder(Directory::Temporary);
    for (const std::string& name : listPictures(engine.files, folder))
        if (name.starts_with(notePrefix(photoID)))
            engine.files.rename(pictureIn(folder, name), pictureIn(noteFolder(), name));
}

bool PhotoStore::hasStageBeenPhotographed(std::string_view stage, std::string_view slot) const {
    // "attic" becomes "game-stages-attic", while a text that already contains "game-stages" is
    // used unchanged.
    const bool isID = stage.find("game-stages") != std::string_view::npos;
    const std::string stageID = fmt::format("{}{}", isID ? "" : "game-stages-", stage);
    if (slot.empty())
        return bool(_photographedStages[stageID]);
    // "2" and "slot2" both end up as "slot2". A named slot is read from its flags, as memory holds
    // just the loaded one.
    const std::string slotName = fmt::format("{}{}", slot.starts_with("slot") ? "" : "slot", slot);
    return bool(mivra.flags->get(stagesFlag, slotName)[stageID]);
}

PhotoID PhotoStore::nextPhotoID() const {
    PhotoID photoID = engine.clock.epochSeconds();
    // If the clock says 1000 and both 1000 and 1001 are taken, the result is 1002. Records are
    // checked besides the list so that a new photo cannot take over the ID, and with it the
    // leftover notes, of a deleted one.
    while (std::ranges::binary_search(_photos, photoID) || getPhotoData(photoID))
        ++photoID;
    return photoID;
}

void PhotoStore::addPhoto(const PhotoRecord& record) {
    listPhoto(record.time);
    writePhotoList();
    _records.set(std::to_string(record.time), Value::Map{{"time", record.time},
                                                         {"stage", record.stage},
                                                         {"area", record.area},
                                                         {"location", record.location},
                                                         {"chapter", record.chapter}});
    mivra.flags->set(recordsFlag, _records);
}

// Expects the full ID. `hasStageBeenPhotographed` expands a bare name before it looks, so it would
// not find one stored here.
void PhotoStore::markStagePhotographed(const std::string& stageID) {
    _photographedStages.set(stageID, true);
    mivra.flags->set(stagesFlag, _photographedStages);
}

Path PhotoStore::photoFolder(Directory directory) const {
    return {"photos" + _slotSuffix, directory};
}

Path PhotoStore::noteFolder(Directory directory) const {
    return {"notes" + _slotSuffix, directory};
}

void PhotoStore::listPhoto(PhotoID photoID) {
    // Inserting 5 into 3, 8 gives 3, 5, 8, and inserting 5 again changes nothing.
    if (!std::ranges::binary_search(_photos, photoID))
        _photos.insert(std::ranges::upper_bound(_photos, photoID), photoID);
}

void PhotoStore::writePhotoList() {
    mivra.flags->set(photosFlag, Value::listOf(_photos));
}

} // namespace mivra
