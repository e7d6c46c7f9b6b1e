#pragma once

#include "mivra/locations/LocationTile.hpp"
#include "mivra/ui/Scrolling.hpp"

namespace platform {
class Rect;
class Text;
} // namespace platform

namespace mivra {

/// The overlay that lists the current area's locations in one scrolling column, the unlocked ones first.
class MapScreen : private Context {
public:
    /// `config` is "locations.cfg".
    MapScreen(const Context& context, const Value& config);

    void open();
    void close();
    bool isOpen() const { return _visual->isVisible; }
    /// Rebuilds the tiles.
    void refresh();
    /// A marked text.
    void setTitle(std::string_view areaName);

    void update(float dt);
    bool input(const PointerEvent& event);
    void button(const ButtonEvent& event);

    /// Tiles are counted from 1; null where there is none.
    LocationTile* getTile(int index) const;
    void selectLocation(int index);
    void deselectLocation();
    std::optional<int> getCurrentlySelectedLocation() const { return _selected; }

private:
    void layOut();
    void scrollTo(float y);
    void hover(const PointerEvent& event);
    void release(Point position, bool wasDrag);
    void navigate(std::string_view action);
    void travel(const LocationTile& tile);

    LocationTile::Style _style;
    float _draggingMargin;
    int _rows;
    ui::Fling _fling;

    Owned<platform::Group> _visual;
    Handle<platform::Rect> _backPanel;
    Handle<platform::DisplayObject> _worldBar;
    Handle<platform::Text> _title;
    Owned<platform::Group> _list;
    std::vector<Handle<LocationTile>> _tiles;
    float _yMin = 0;
    float _yMax = 0;

    std::optional<int> _selected;
    Handle<LocationTile> _activeTile;
    bool _isCloseArmed = false;
    Subscription _resizes;
};

} // namespace mivra
