#pragma once

#include "mivra/props/Widget.hpp"

namespace mivra {

class Hotspot;
class Prop;

/// Shows a developer the hotspot of the highlighted prop, and in the simulator what the prop is and does.
class HotspotOverlay : private Context {
public:
    explicit HotspotOverlay(const Prop& prop);

    void redraw();

private:
    void drawShape(const Hotspot& hotspot);
    void drawLabel(const Hotspot& hotspot);
    std::string describeProp() const;
    Point placeBeside(const Bounds& hotspot, Size label) const;

    const Prop& _prop;
    Owned<platform::Group> _group;
    std::vector<Widget> _widgets;
};

} // namespace mivra
