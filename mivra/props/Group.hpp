#pragma once

#include "mivra/props/Prop.hpp"

namespace mivra::props {

/// Holds the visuals of the props that name it as their "group".
class Group final : public Prop {
public:
    using Prop::Prop;
};

} // namespace mivra::props
