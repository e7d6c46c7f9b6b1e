#pragma once

#include "mivra/frontend/Screen.hpp"

namespace mivra::menu {

class Button;
class Label;

/// A screen that is reached from the main menu. It has a title at the top left and a way back at the bottom left.
class Page : public Screen {
protected:
    Page(platform::Display& display, const Context& context, std::string name, std::string title);

    void build() override;
    void onHide() override { _leaving.reset(); }
    void onUpdate() override;
    void onDestroy() override;

    /// Back goes to the main menu at once, unless a page waits as long as the cancel action does.
    virtual bool isBackDelayed() const { return false; }
    void leaveLater();

    /// The left edge of the title and of what stands under it.
    float left() const;
    Label& title() const { return *_title; }
    Button& backButton() const { return *_back; }

private:
    std::string _titleText;
    Handle<Label> _title;
    Handle<Button> _back;
    Owned<platform::Task> _leaving;
};

} // namespace mivra::menu
