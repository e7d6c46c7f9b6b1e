#pragma once

#include "mivra/core/Manager.hpp"

namespace mivra {

/// The window's mode, title and size. The mode is remembered between runs.
class Window final : public Manager {
public:
    enum class Mode { Normal, FullScreen };

    explicit Window(const Context& context);

    Mode getMode() const { return _mode; }
    void setMode(Mode mode);
    void setFullScreen() { setMode(Mode::FullScreen); }
    void setNormal() { setMode(Mode::Normal); }
    void toggleFullScreen() { setMode(isFullScreen() ? Mode::Normal : Mode::FullScreen); }
    bool isFullScreen() const { return _mode == Mode::FullScreen; }

private:
    Mode _mode = Mode::Normal;
};

} // namespace mivra
