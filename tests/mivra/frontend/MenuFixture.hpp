#pragma once

#include "mivra/frontend/Screen.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/display/Text.hpp"
#include "tests/mivra/TheatreFixture.hpp"
#include "tests/support/Player.hpp"

namespace test {

/// The shipped menus over the small test stages.
class MenuFixture : public TheatreFixture {
protected:
    /// On a screen of the menu, with the offer of full screen out of the way.
    void open(std::string_view screenName, GameOptions options = {}) {
        start(std::move(options));
        frontend().hidePopup();
        frontend().showScreen(screenName);
        game->step();
    }

    mivra::Frontend& frontend() { return *core().frontend; }
    const platform::Value& setting(std::string_view key) { return game->Brondel().Settings.get(key); }
    platform::Text* text(std::string_view wanted) { return findText(game->engine().display.root(), wanted); }

    Point centreOf(std::string_view wanted) {
        if (!text(wanted))
            throw std::runtime_error("Nothing reads " + std::string(wanted));
        return text(wanted)->contentBounds().centre();
    }
    void click(std::string_view wanted) { game->click(centreOf(wanted)); }

    /// The widgets of a type on the current screen; with an ID, only those that have it.
    template <class Widget>
    std::vector<Widget*> widgets(std::string_view id = {}) {
        std::vector<Widget*> found;
        for (mivra::menu::Element* element : frontend().getCurrentScreen()->getElements())
            if (auto* widget = dynamic_cast<Widget*>(element); widget && (id.empty() || widget->getID() == id))
                found.push_back(widget);
        return found;
    }
};

} // namespace test
