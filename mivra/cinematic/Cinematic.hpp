#pragma once

#include "mivra/core/Manager.hpp"

namespace platform {
class Group;
}

namespace mivra {

/// The two black bars of a film-like passage. They swallow the pointer from the start of their slide in until the end
/// of their slide out.
class Cinematic final : public Manager {
public:
    using Callback = std::function<void()>;

    explicit Cinematic(const Context& context);

    void postInit() override { stop({}, true); }
    void update(float dt) override;
    bool input(const PointerEvent&) override { return _isStarted; }
    bool tap(const TapEvent&) override { return _isStarted; }

    /// Either cancels a slide that is under way, whose callback then never runs.
    void start(Callback onComplete = {}, bool instant = false);
    void stop(Callback onComplete = {}, bool instant = false);
    bool isStarted() const { return _isStarted; }
    void toFront();

private:
    void slideTo(float inset, bool instant, Callback onArrival);
    /// `inset` is how far each bar's centre lies inside its edge of the screen.
    void place(float inset);
    void cancelSlide();

    float _barSize;
    double _transitionTime;
    bool _isStarted = false;
    Owned<platform::Group> _layer;
    Handle<platform::DisplayObject> _topBar;
    Handle<platform::DisplayObject> _bottomBar;
};

} // namespace mivra
