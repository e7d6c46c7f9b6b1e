#pragma once

#include "mivra/frontend/screens/Page.hpp"

namespace mivra::menu {

class ScrollView;

/// The entries of "credits.cfg", drifting upwards until the player takes hold of them.
class CreditsScreen final : public Page {
public:
    CreditsScreen(platform::Display& display, const Context& context, Value config)
        : Page(display, context, "credits", "|Credits|"), _config(std::move(config)) {}

private:
    void build() override;
    void onShow(const Value& params) override;
    void onUpdate() override;

    Value _config;
    Handle<ScrollView> _list;
    float _startY = 0;
};

} // namespace mivra::menu
