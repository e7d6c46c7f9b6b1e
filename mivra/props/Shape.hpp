#pragma once

#include "mivra/props/Prop.hpp"

namespace mivra::props {

/// A plain rectangle, circle or polygon.
class Shape final : public Prop {
public:
    using Prop::Prop;
};

} // namespace mivra::props
