#pragma once

#include "mivra/core/Event.hpp"

namespace platform {
class Task;
class Text;
} // namespace platform

namespace mivra {

/// The line in the bottom left corner that shows for a moment after each save, and stays out of photographs.
class SavingIndicator : Context {
public:
    explicit SavingIndicator(const Context& context);

    void show();
    void toFront();

private:
    void onEvent(const Event& event);

    Owned<platform::Text> _label;
    Owned<platform::Task> _hideTimer;
    Subscription _events;
};

} // namespace mivra
