#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Lifetimes;

/// The base of everything that can die inside one of its own handlers.
///
/// `destroy` leaves an inert object whose memory stays valid until the end of the frame, so the code that is
/// running in it may carry on. Whoever keeps hold of one for longer uses a `Handle` or an `Owned`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Runs `onDestroy`, once however often it is called.
    void destroy();
    bool isDestroyed() const { return *_phase > Phase::Dying; }

protected:
    Object();

    /// Lets go of everything. Handles still find the object while this runs.
    virtual void onDestroy() {}

private:
    friend class Lifetimes;
    template <class>
    friend class Handle;

    enum class Phase : unsigned char { Alive, Dying, Destroyed, Freed };

    std::shared_ptr<Phase> _phase;
    Lifetimes* _lifetimes = nullptr;
};

[[noreturn]] void throwStaleHandle();

/// Refers to an object without keeping it alive. `T` may be incomplete wherever a handle is only stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : _object(&object), _phase(static_cast<const Object&>(object)._phase) {}
    Handle(T* object) : Handle(object ? Handle(*object) : Handle()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.get()) {}

    /// The object, or null once it is destroyed.
    T* get() const { return _phase && *_phase < Object::Phase::Destroyed ? _object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    /// Reaches a destroyed object too, until its memory is freed. After that it throws, and never dangles.
    T& operator*() const {
        if (!_phase || !_object || *_phase == Object::Phase::Freed)
            throwStaleHandle();
        return *_object;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return get() == other.get(); }

private:
    T* _object = nullptr;
    std::shared_ptr<const Object::Phase> _phase;
};

/// A handle that destroys its object when it is reset, overwritten or goes out of scope.
template <class T>
class Owned {
public:
    Owned() = default;
    Owned(T& object) : _handle(object), _object(static_cast<Object&>(object)) {}
    Owned(T* object) : Owned(object ? Owned(*object) : Owned()) {}
    Owned(Owned&& other) noexcept
        : _handle(std::exchange(other._handle, {})), _object(std::exchange(other._object, {})) {}
    Owned& operator=(Owned other) {
        std::swap(_handle, other._handle);
        std::swap(_object, other._object);
        other.reset();
        return *this;
    }
    ~Owned() { reset(); }

    void reset() {
        _handle = {};
        if (Object* object = std::exchange(_object, {}).get())
            object->destroy();
    }

    /// Gives up the duty to destroy the object.
    T* release() {
        _object = {};
        return std::exchange(_handle, {}).get();
    }

    T* get() const { return _handle.get(); }
    explicit operator bool() const { return bool(_handle); }
    T& operator*() const { return *_handle; }
    T* operator->() const { return &*_handle; }

private:
    Handle<T> _handle;
    Handle<Object> _object;
};

/// Holds the memory of objects, and frees that of the destroyed ones between frames.
class Lifetimes {
public:
    Lifetimes() = default;
    Lifetimes(const Lifetimes&) = delete;
    ~Lifetimes();

    template <class T, class... Args>
    T& make(Args&&... args) {
        return adopt(std::unique_ptr<T>(new T(std::forward<Args>(args)...)));
    }

    template <class T>
    T& adopt(std::unique_ptr<T> object) {
        T& adopted = *object;
        keep(std::unique_ptr<Object>(object.release()));
        return adopted;
    }

    /// Frees what has been destroyed. No handler may be running.
    void collect();

    /// Destroys and frees everything, newest first.
    void clear();

    std::size_t count() const { return _objects.size(); }

private:
    friend class Object;

    void keep(std::unique_ptr<Object> object);

    std::vector<std::unique_ptr<Object>> _objects;
    bool _hasDestroyed = false;
};

} // namespace platform
