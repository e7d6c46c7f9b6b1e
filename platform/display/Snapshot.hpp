#pragma once

#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"

namespace platform {

/// A rectangle filled with the picture of its own group, whose origin is the rectangle's centre.
class Snapshot final : public Rect {
public:
    Snapshot(Display& display, Size size);

    Group& group() { return *_group; }
    /// Takes the picture anew before it is next drawn. That is free while the group has not changed.
    void invalidate() { _isStale = true; }

    Group* asGroup() override { return &group(); }

private:
    void onDestroy() override;
    void paint(render::Canvas& canvas, const render::Pen& pen) override;
    void record(PixelSize pixels, const render::Canvas& outer);

    Handle<Group> _group;
    bool _isStale = true;
};

} // namespace platform
