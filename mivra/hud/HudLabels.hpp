#pragma once

#include "mivra/Context.hpp"
#include "mivra/libs/settings/Settings.hpp"

namespace platform {
class Group;
class Rect;
class Text;
} // namespace platform

namespace mivra {

/// The small print at the top of the screen: which build this is, and the developer's figures.
class HudLabels final : private Context {
public:
    HudLabels(const Context& context, platform::Group& parent);

    void update();
    void setBuildLabelVisible(bool isVisible);

private:
    std::string buildText() const;
    std::string debugText() const;
    std::string audioLine() const;
    std::string screenLine() const;

    brondel::SettingKey _isTrailerMode{"debugTrailerModeEnabled"};
    brondel::SettingKey _isDebugMenuShown{"debugMenuEnabled"};
    Owned<platform::Group> _group;
    Handle<platform::Text> _build;
    Handle<platform::Rect> _debugBacking;
    Handle<platform::Text> _debug;
};

} // namespace mivra
