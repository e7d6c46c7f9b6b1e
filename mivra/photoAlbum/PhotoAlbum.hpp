#pragma once

#include "mivra/camera/PhotoID.hpp"
#include "mivra/core/Manager.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/photoAlbum/AlbumConfig.hpp"

namespace platform {
class Group;
class Rect;
class Task;
} // namespace platform

namespace mivra {

class PhotoCanvas;
class PhotoGrid;

namespace ui {
class ScrollBar;
}

/// The overlay that lists the slot's photos, newest first, and hosts the canvas on which notes are drawn.
class PhotoAlbum final : public Manager {
public:
    explicit PhotoAlbum(const Context& context);
    ~PhotoAlbum() override;

    void postInit() override;
    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    bool tap(const TapEvent& event) override;
    void button(const ButtonEvent& event) override;
    void reset() override;

    /// Shows the album on the next frame, unless it is closed before then or has no photos.
    void open();
    void close();
    bool isOpen() const;
    /// Rebuilds the thumbnails, keeping the scroll position.
    void refresh();
    /// Refreshes once whatever is handling the current event has returned.
    void refreshSoon();
    bool pointInScrollArea(Point point) const { return _scrollArea.contains(point); }

    /// These three concern the overlay alone, and tell nobody.
    void hide();
    void show();
    bool isVisible() const { return isOpen(); }

    /// Makes and hosts a canvas for the photo.
    void openCanvas(PhotoID photoID);
    void setCanvas(PhotoCanvas& canvas);
    void closeCanvas();
    bool hasCanvas() const { return bool(_canvas); }
    PhotoCanvas* getCanvas() const { return _canvas.get(); }

    const AlbumConfig& getConfig() const { return _config; }
    /// Null while there are no thumbnails.
    PhotoGrid* getGrid() const { return _grid.get(); }

private:
    void onEvent(const Event& event);
    void onResize();
    void createScrollBack();
    void createViewButtons();
    void layOutPanel();
    int countColumns();
    Size thumbnailSize() const;
    void openOnWheel();

    AlbumConfig _config;
    brondel::SettingKey _opensOnWheel{"photoAlbumOpenViaScrollEnabled"};
    Owned<platform::Group> _visual;
    Handle<platform::Rect> _backPanel;
    Handle<platform::Group> _gridParent;
    Owned<PhotoGrid> _grid;
    Owned<ui::ScrollBar> _scrollBar;
    Owned<PhotoCanvas> _canvas;
    Bounds _scrollArea;
    float _photoShrink = 1;
    bool _wasOpenBeforePhoto = false;
    Owned<platform::Task> _opening;
    Owned<platform::Task> _refreshing;
    std::vector<Subscription> _subscriptions;
};

} // namespace mivra
