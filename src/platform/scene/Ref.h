#pragma once

#include <concepts>
#include <memory>

/// Something that a `Ref` can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    /// Empties every handle on this.
    ~Referable() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const char* where);

/// A checked weak handle on a scene object or a component. It reads as empty once its target is gone; going through
/// an empty one is a programming error and throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), alive(target ? target->Referable::alive : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};
