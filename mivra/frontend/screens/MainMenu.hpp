#pragma once

#include "mivra/frontend/Screen.hpp"

namespace mivra::menu {

/// The game's title over a column of choices.
class MainMenu final : public Screen {
public:
    MainMenu(platform::Display& display, const Context& context) : Screen(display, context, "mainMenu") {}

private:
    void build() override;
    void onShow(const Value& params) override;
    void onUpdate() override { offerNewOrResume(); }

    void addShade();
    /// Gives the left end of the first row of buttons.
    Point addTitle();
    void addButtons(Point start);
    bool isResumable() const;
    void offerNewOrResume();

    Handle<Element> _new;
    Handle<Element> _resume;
};

} // namespace mivra::menu
