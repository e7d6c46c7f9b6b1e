#pragma once

#include "platform/base/Value.hpp"

#include <functional>

namespace platform {

/// A vendor's client library, reached by the names of its operations. This build ships with none.
class Plugin {
public:
    using Listener = std::function<void(const Value& event)>;

    virtual ~Plugin() = default;

    virtual Value property(std::string_view name) const = 0;
    virtual Value call(std::string_view operation, const Value::List& arguments = {}, Listener listener = {}) = 0;
};

} // namespace platform
