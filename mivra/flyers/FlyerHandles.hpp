#pragma once

#include "mivra/flyers/FlyerParams.hpp"
#include "mivra/ui/Press.hpp"

#include <array>

namespace mivra {

class Flyer;

namespace ui {
class Button;
}

/// The four buttons at the corners of a free-roaming flyer.
class FlyerHandles : private Context {
public:
    /// The buttons become points of interest of the section.
    FlyerHandles(const Context& context, Flyer& flyer, std::string_view section,
                 std::function<void(FlyerButton)> onButton);

    ui::Button& get(FlyerButton button) const { return *_buttons[std::size_t(button)]; }
    /// Moves the buttons out to the corners, above whatever has been added to the flyer.
    void place();
    bool input(const PointerEvent& event);
    void letGo();

private:
    void operate(FlyerButton button, const PointerEvent& event);
    void turn(const PointerEvent& event);
    void resize(const PointerEvent& event);

    Flyer& _flyer;
    std::function<void(FlyerButton)> _onButton;
    Size _contentSize;
    std::array<Handle<ui::Button>, 4> _buttons;
    std::optional<Press> _press;
    float _rotationOrigin = 0;
    Point _scaleAnchor;
    float _scalePerUnit = 0;
};

} // namespace mivra
