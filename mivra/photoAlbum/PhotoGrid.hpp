#pragma once

#include "mivra/camera/PhotoID.hpp"
#include "mivra/ui/Scrolling.hpp"
#include "platform/display/Group.hpp"

namespace mivra {

class PhotoThumbnail;

/// The album's thumbnails, newest first, in rows that scroll by drag, glide, wheel and stick.
class PhotoGrid final : public platform::Group, private Context {
public:
    struct Layout {
        /// Of a picture, without its paper.
        Size thumbnail;
        int columns = 1;
        Bounds panel;
    };

    /// The list's position when it is scrolled to its start.
    static constexpr float topOffset = 25;

    PhotoGrid(platform::Display& display, const Context& context, const Layout& layout);

    void update(float dt);
    /// A press that no button takes starts a drag if `canDrag`.
    bool input(const PointerEvent& event, bool canDrag);

    /// No further than the ends of the list. A list that is short enough stays centred.
    void scrollTo(float position);
    /// From 0 at the start to 1 at the end.
    float getScrollFraction() const;
    const std::vector<Handle<PhotoThumbnail>>& getThumbnails() const { return _thumbnails; }
    PhotoThumbnail* getThumbnailAt(Point point) const;

private:
    void continueDrag(const PointerEvent& event);
    bool offerToThumbnails(const PointerEvent& event);

    std::vector<Handle<PhotoThumbnail>> _thumbnails;
    float _tileHeight;
    float _yMin = topOffset;
    float _yMax = topOffset;
    ui::Fling _fling;
};

} // namespace mivra
