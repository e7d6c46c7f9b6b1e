#pragma once

#include "mivra/frontend/Element.hpp"

namespace platform {
class Task;
}

namespace mivra::menu {

/// One page of the menu. It builds its widgets when it is first shown, keeps the focus among them, and takes all
/// pointer input while it is visible.
class Screen : public platform::Group, protected Context {
public:
    const std::string& getName() const { return _name; }
    virtual bool isPopup() const { return false; }
    bool isBuilt() const { return _isBuilt; }
    /// Its section of the points of interest.
    std::string getPOISection() const { return (isPopup() ? "popup-" : "frontend-") + _name; }
    const Context& context() const { return *this; }
    const Style& style() const;

    void show(const Value& params = {});
    void hide();
    void toggle() { isVisible ? hide() : show(); }
    /// Throws the widgets away, to be laid out anew for another size of screen.
    void rebuild();

    void update(float dt);
    virtual bool input(const PointerEvent& event);
    bool tap(const TapEvent& event);
    void onPopupClose();
    /// Whether its buttons light up under the cursor: not while a popup covers them.
    bool followsCursor() const;

    /// `newElement<Button>({.id = "back", ...})`
    template <class Widget>
    Widget& newElement(typename Widget::Params params = {}) {
        Widget& widget = add<Widget>(*this, std::move(params));
        _elements.emplace_back(static_cast<Element&>(widget));
        return widget;
    }
    /// In the order of their making, and good for the rest of the frame.
    std::vector<Element*> getElements() const;
    std::vector<Element*> getSelectableElements() const;
    /// In the bottom right corner of every screen that is not a popup, once it is built.
    Element* getVersionLabel() const { return _versionLabel.get(); }
    int countSelectableElements() const { return int(getSelectableElements().size()); }

    void setFocus(Element* element);
    Element* getFocus() const { return _focus.get(); }
    /// While an index is selected, only the widget at that index can be highlighted.
    void setHighlightedElement(Element* element, bool manuallySelected = false);
    Element* getHighlightedElement() const { return _highlighted.get(); }
    void setManuallySelectedIndex(std::optional<int> index) { _selectedIndex = index; }
    std::optional<int> getManuallySelectedIndex() const { return _selectedIndex; }

protected:
    Screen(platform::Display& display, const Context& context, std::string name);

    virtual void build() = 0;
    virtual void onShow(const Value& /*params*/) {}
    virtual void onHide() {}
    virtual void onUpdate() {}
    void onDestroy() override;

    bool keepHudVisible = false;

private:
    void addVersionLabel();
    void endPresses();
    void restoreSound();

    std::string _name;
    bool _isBuilt = false;
    /// From `show` until `hide`, even if the screen makes itself invisible in between.
    bool _isShown = false;
    std::vector<Handle<Element>> _elements;
    Handle<Element> _versionLabel;
    Handle<Element> _focus;
    Handle<Element> _highlighted;
    std::optional<int> _selectedIndex;
    Owned<platform::Task> _refocus;
};

} // namespace mivra::menu
