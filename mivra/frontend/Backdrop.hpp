#pragma once

#include "mivra/Context.hpp"

namespace platform {
class Group;
}

namespace mivra {
class Stage;
}

namespace mivra::menu {

class Style;

/// What lies behind the screens: a stage, a picture and a colour, each where the configuration names one.
class Backdrop : Context {
public:
    Backdrop(const Context& context, const Style& style);

    /// Builds everything anew, for the screen's present size and colour mode.
    void show();
    void hide();
    void destroyStage() { _stage.reset(); }
    void update(float dt);
    void toFront();

private:
    void createStage(std::string_view name);
    void adoptStageVisual();
    void addImage(const std::string& file);

    const Style& _style;
    Owned<platform::Group> _visual;
    Owned<Stage> _stage;
};

} // namespace mivra::menu
