#pragma once

#include "mivra/Context.hpp"
#include "mivra/camera/PhotoID.hpp"

namespace platform {
class Group;
class Shape;
} // namespace platform

/// The pieces of a photo that is shown as a print: in the album, on the canvas or as a flyer.
namespace mivra::prints {

/// The paper is this much larger than the picture.
inline constexpr Point paperScale{1.1f, 1.2f};
inline constexpr Colour frameColour = Colour::grey(0.5f, 0.5f);

constexpr Size paperSize(Size picture) {
    return {picture.width * paperScale.x, picture.height * paperScale.y};
}

platform::Shape& addPaper(const Context& context, platform::Group& parent, Size picture);
/// A blank card if the photo's file is missing or damaged.
platform::Shape& addPhoto(const Context& context, platform::Group& parent, PhotoID photoID, Size size);
/// The newest notes; null if there are none that can be read.
platform::Shape* addNotes(const Context& context, platform::Group& parent, PhotoID photoID, Size size);

std::string timestamp(PhotoID photoID);
/// Writes a line into a corner of the picture, such as {-1, -1} for the top left.
void addImprint(const Context& context, platform::Group& parent, std::string text, Size picture, Point corner,
                float textScale = 1);

/// Deletes the photo with its notes, and takes it out of the album.
void discard(const Context& context, PhotoID photoID);
/// Makes a flyer of the photo, and closes the album.
void popOut(const Context& context, PhotoID photoID);

} // namespace mivra::prints
