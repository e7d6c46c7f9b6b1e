#include "platform/base/Object.hpp"

#include <stdexcept>

namespace platform {

Object::Object() : _phase(std::make_shared<Phase>(Phase::Alive)) {}

Object::~Object() {
    *_phase = Phase::Freed;
}

void Object::destroy() {
    if (*_phase != Phase::Alive)
        return;

    // The object ends up destroyed even if its clean-up throws.
    struct Burial {
        Object& object;
        ~Burial() {
            *object._phase = Phase::Destroyed;
            if (object._lifetimes)
                object._lifetimes->_hasDestroyed = true;
        }
    } burial{*this};

    *_phase = Phase::Dying;
    onDestroy();
}

void throwStaleHandle() {
    throw std::logic_error("An object was used through an empty or stale handle.");
}

Lifetimes::~Lifetimes() {
    clear();
}

void Lifetimes::keep(std::unique_ptr<Object> object) {
    object->_lifetimes = this;
    _hasDestroyed |= object->isDestroyed();
    _objects.push_back(std::move(object));
}

void Lifetimes::collect() {
    // A destructor may destroy further objects, so the list is put in order before any runs.
    while (std::exchange(_hasDestroyed, false)) {
        std::vector<std::unique_ptr<Object>> destroyed;
        for (auto& object : _objects)
            if (object->isDestroyed())
                destroyed.push_back(std::move(object));
        std::erase(_objects, nullptr);
    }
}

void Lifetimes::clear() {
    while (!_objects.empty()) {
        for (std::size_t i = _objects.size(); i-- > 0;)
            _objects[i]->destroy();
        collect();
    }
}

} // namespace platform
