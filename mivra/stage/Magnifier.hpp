#pragma once

#include "mivra/Context.hpp"

namespace platform {
class DisplayObject;
}

namespace mivra {

/// An enlarged picture of a part of the screen, shown over that part.
class Magnifier : Context {
public:
    explicit Magnifier(const Context& context) : Context(context) {}

    /// Takes a new picture only when the position has moved to another whole unit.
    void showAt(Point position, float scale, float radius);
    void toFront();

private:
    Owned<platform::DisplayObject> _picture;
};

} // namespace mivra
