#pragma once

#include "mivra/libs/Foundation.hpp"
#include "platform/Engine.hpp"
#include "platform/base/Geometry.hpp"
#include "platform/base/Object.hpp"
#include "platform/base/Signal.hpp"
#include "platform/base/Value.hpp"

#include <map>
#include <string>
#include <string_view>

namespace brondel {

using platform::Bounds;
using platform::Handle;
using platform::Owned;
using platform::Point;
using platform::Size;
using platform::Subscription;
using platform::Value;

/// Things by name, in the order of their names, and found without copying the name.
template <class T>
using Named = std::map<std::string, T, std::less<>>;

/// What a map holds under a key, or null.
template <class Map, class Key>
auto* lookUp(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class T>
std::vector<std::string> namesOf(const Named<T>& things) {
    std::vector<std::string> names;
    for (const auto& entry : things)
        names.push_back(entry.first);
    return names;
}

/// Gives a part of the library its two roots. Constructors must not use `Brondel`, which is still being made.
class Member {
public:
    Member(Foundation& foundation, platform::Engine& engine) : Brondel(foundation), engine(engine) {}
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

protected:
    ~Member() = default;

    Foundation& Brondel;
    platform::Engine& engine;
};

} // namespace brondel
