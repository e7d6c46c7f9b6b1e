#pragma once

#include "platform/display/Shapes.hpp"

namespace platform {

/// A rectangle filled with the picture of its own group, whose origin is the rectangle's centre.
class Snapshot final : public Rect {
public:
    Snapshot(Display& display, Size size);

    Group& group();
    /// Takes the picture anew before it is next drawn. That is free while the group has not changed.
    void invalidate();

    Group* asGroup() override { return &group(); }

private:
    void onDestroy() override;
};

} // namespace platform
