#pragma once

#include "mivra/props/Prop.hpp"

namespace mivra::props {

/// Several looks, of which one is shown; until the first is chosen, all are. It stays in photographs.
class States final : public Prop {
public:
    using Objects = std::map<std::string, Handle<platform::DisplayObject>, std::less<>>;

    using Prop::Prop;

    /// A name that is no state hides them all.
    void setState(std::string_view name);
    /// For states that are named "1", "2" and so on.
    void setState(int number) { setState(std::to_string(number)); }
    /// Empty until a state is set.
    const std::string& getState() const { return _state; }
    const Objects& getStates() const;
    int countStates() const { return int(getStates().size()); }

private:
    std::string describeState() const override { return _state; }
    void onPhoto(bool) override {}
    void onModeFilterRefreshed() override {}

    std::string _state;
};

} // namespace mivra::props
