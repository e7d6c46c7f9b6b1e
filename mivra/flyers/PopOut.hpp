#pragma once

#include "mivra/Context.hpp"
#include "mivra/flyers/FlyerParams.hpp"

namespace platform {
class Group;
}

namespace mivra {

class Flyer;

/// By how much the mat of a popped-out picture is wider and taller than the picture.
inline constexpr float popOutMat = 10;

/// Makes a picture a free-roaming flyer on a grey mat, about the middle of the screen. Its name is `subject` and the
/// time, so a subject pops out once a second at most: null for the second try.
Flyer* popOutPicture(const Context& context, Owned<platform::Group> picture, std::string_view subject,
                     std::function<void(FlyerButton)> onButton = {});

} // namespace mivra
