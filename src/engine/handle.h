/// Weak references to objects that others own.
#pragma once

#include <memory>

namespace quorvane {

/// An object whose end can be noticed: by a `Handle`, or by a subscription that it owns.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    [[nodiscard]] std::weak_ptr<const void> Lifetime() const { return life_; }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

/// Points at a `Tracked` object while it exists, and at nothing afterwards.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object_(&object), life_(object.Lifetime()) {}

    [[nodiscard]] T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace quorvane
