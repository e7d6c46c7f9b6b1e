#pragma once

#include "mivra/camera/PhotoID.hpp"
#include "mivra/core/Manager.hpp"
#include "platform/files/Path.hpp"

namespace platform {
class Group;
class Image;
} // namespace platform

namespace mivra {

/// Where a photo was taken. What was not known is empty.
struct PhotoRecord {
    PhotoID time = 0;
    std::string stage;
    std::string area;
    std::string location;
    int chapter = 0;
};

struct NoteID {
    /// Without folder and extension.
    std::string filename;
    std::int64_t time = 0;
};

/// The photos of the current slot and the notes drawn on them: the half of the camera that remembers.
///
/// The folders are the index, except on the console, where the flags are.
class PhotoStore : public Manager {
public:
    void postInit() override;
    void onLoad(const std::string& slotName) override;
    void reset() override;

    int count() const { return int(_photos.size()); }
    /// Oldest first.
    const std::vector<PhotoID>& getPhotoIDs() const { return _photos; }
    platform::Path getPhotoPath(PhotoID photoID) const;
    /// A new image on top of everything; null if the file is missing or damaged.
    platform::Image* getPhoto(PhotoID photoID) const;
    std::optional<PhotoRecord> getPhotoData(PhotoID photoID) const;
    static std::string_view getExtension() { return "png"; }

    /// Leaves the photo's notes to `clearNotes`.
    void deletePhoto(PhotoID photoID);
    void deleteAllPhotos();
    /// Takes a photo over from the temporary directory.
    void restorePhoto(PhotoID photoID);

    /// Newest first. The newest note holds all that the older ones did.
    std::vector<NoteID> getNoteIDs(PhotoID photoID) const;
    std::vector<platform::Path> getNotePaths(PhotoID photoID) const;
    /// A new group of every note, on top of everything; null if there is none.
    platform::Group* getNotes(PhotoID photoID, Size size) const;
    /// Where a note saved at that time belongs.
    platform::Path getNotePath(PhotoID photoID, std::int64_t time) const;
    /// Records a note whose file has been written.
    void saveNotes(PhotoID photoID, std::int64_t time, const std::string& filename);
    void clearNotes(PhotoID photoID);
    void restoreNotes(PhotoID photoID);

    /// `stage` is a name or an ID; `slot` is "slot2" or "2", and the current slot when empty.
    bool hasStageBeenPhotographed(std::string_view stage, std::string_view slot = {}) const;

protected:
    explicit PhotoStore(const Context& context);

    /// The present time, or the first second after it that no photo of this slot has had.
    PhotoID nextPhotoID() const;
    /// Takes in a photo whose file has been written.
    void addPhoto(const PhotoRecord& record);
    void markStagePhotographed(const std::string& stageID);

private:
    platform::Path photoFolder(platform::Directory directory = platform::Directory::Documents) const;
    platform::Path noteFolder(platform::Directory directory = platform::Directory::Documents) const;
    void listPhoto(PhotoID photoID);
    void writePhotoList();

    std::string _slotSuffix;
    std::vector<PhotoID> _photos;
    Value _records;
    Value _noteIndex;
    Value _photographedStages;
};

} // namespace mivra
