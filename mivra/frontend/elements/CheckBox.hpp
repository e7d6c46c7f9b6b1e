#pragma once

#include "mivra/frontend/Element.hpp"

namespace platform {
class Rect;
}

namespace mivra::menu {

/// On or off. It reports every value that it is given, the first included; an absent one is off.
class CheckBox final : public Element {
public:
    struct Params {
        std::string id = {};
        /// Tells apart the points of interest of boxes with one ID.
        std::optional<int> index = {};
        float size = 10;
        Value checked = {};
        Listener listener = {};
    };

    CheckBox(platform::Display& display, Screen& screen, Params params);

    void setValue(Value value);
    const Value& getValue() const { return _value; }
    bool isChecked() const { return _value.boolean(); }
    void check() { setValue(true); }
    void uncheck() { setValue(false); }

    void update(float dt) override;
    bool input(const PointerEvent& event) override;

private:
    platform::Rect& _box;
    platform::Rect& _check;
    Value _value;
};

} // namespace mivra::menu
