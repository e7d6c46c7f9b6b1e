#pragma once

#include "mivra/camera/PhotoID.hpp"
#include "mivra/core/Event.hpp"
#include "platform/display/Group.hpp"

namespace platform {
class ThumbnailLoad;
}

namespace mivra {

namespace ui {
class Button;
}

/// One tile of the album: a print with its time and place, and the buttons "edit", "delete" and "pop".
///
/// It holds its pictures only while it is near the screen, and is blank until they have been decoded.
class PhotoThumbnail final : public platform::Group, private Context {
public:
    /// `size` is that of the picture, without the paper around it.
    PhotoThumbnail(platform::Display& display, const Context& context, PhotoID photoID, Size size);
    ~PhotoThumbnail() override;

    const PhotoID photoID;

    void update();
    bool input(const PointerEvent& event);
    /// Null for an unknown ID.
    ui::Button* getButton(std::string_view id) const;
    void enableButtons();
    void disableButtons();

    /// On the screen, or less than its own height above it.
    bool isOnScreen() const;
    bool isDeveloped() const { return _isDeveloped; }
    void develop();
    void clear();

private:
    void addButton(std::string id, std::string_view picture, float side, std::function<void()> action);
    void addImprints();
    void showPicturesIfReady();
    void edit();
    void askToDelete();

    Size _size;
    Handle<platform::Group> _pictures;
    /// The photo, and then its notes.
    std::vector<platform::ThumbnailLoad> _loads;
    bool _isDeveloped = false;
    std::vector<Handle<ui::Button>> _buttons;
};

} // namespace mivra
