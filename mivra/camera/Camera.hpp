#pragma once

#include "mivra/camera/PhotoStore.hpp"

namespace mivra {

class ShutterEffects;

struct PhotoOptions {
    bool hideFlash = false;
    bool hideAnimation = false;
    bool muteSound = false;
};

/// Photographs the scene. Whatever must not be in the picture hides between `PrePhoto` and `PostPhoto`.
class Camera final : public PhotoStore {
public:
    explicit Camera(const Context& context);
    ~Camera() override;

    void onLoad(const std::string& slotName) override;
    void update(float dt) override;
    void reset() override;

    /// Whether the player has ever had a camera item. If so, a disabled camera is enabled again.
    bool pickedUp();
    bool isCameraItem(std::string_view itemID) const;

    /// Nothing in the menu, on a title card or a canvas, without a stage, while disabled, at the album's limit, or if
    /// the file cannot be written.
    std::optional<PhotoID> takePhoto(PhotoOptions options = {});

    void disable() { _isDisabled = true; }
    void enable() { _isDisabled = false; }
    bool isDisabled() const { return _isDisabled; }

private:
    bool isAlbumFull() const;
    Bounds captureBounds() const;
    /// Clears the overlays away for as long as it takes to write the scene to a file.
    bool expose(const platform::Path& path);
    bool saveScene(const platform::Path& path);
    platform::Image& captureScreen();
    /// For graphics chips that cannot capture.
    platform::Image* captureByWayOf(const platform::Path& file);
    void showEffects(PhotoID photoID, PhotoOptions options);
    void announce(PhotoID photoID);

    std::vector<std::string> _items;
    Value _filter;
    std::unique_ptr<ShutterEffects> _effects;
    bool _isDisabled = false;
};

} // namespace mivra
