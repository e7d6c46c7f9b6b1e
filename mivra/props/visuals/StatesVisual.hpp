#pragma once

#include "mivra/props/States.hpp"
#include "platform/display/Group.hpp"

namespace mivra {

/// A group with one child for each state.
class StatesVisual final : public platform::Group, private Context {
public:
    StatesVisual(platform::Display& display, const Context& context);

    /// A state that has a `picture` is filled with it only while it is the one shown.
    void addState(const std::string& name, platform::DisplayObject& object, const std::string& picture);
    void show(std::string_view name);
    const props::States::Objects& objects() const { return _objects; }

private:
    void onDestroy() override;
    void onEvent(const Event& event);
    void filter(platform::DisplayObject& object);

    props::States::Objects _objects;
    std::map<std::string, std::string> _pictures;
    Subscription _events;
};

} // namespace mivra
