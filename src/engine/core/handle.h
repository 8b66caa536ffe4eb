// References that notice when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace mergehold {

/// Base of whatever a `Handle` can refer to, and so of whatever can own a listener, routine or tween.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

 private:
  template <class>
  friend class Handle;

  /// A counter that outlives this object and moves on when it is destroyed.
  uint32_t* generation_;
};

[[noreturn]] void ThrowEmptyHandle();

/// Refers to a `Tracked` object without owning it, and reads as empty once that object is destroyed.
/// Following an empty handle throws `std::logic_error`.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  /// `T` itself may be a plain interface, as long as the object behind it is tracked.
  template <class U>
  requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked> Handle(U* target) : target_(target) {
    if (!target) return;
    counter_ = static_cast<const Tracked*>(target)->generation_;
    generation_ = *counter_;
  }

  template <class U>
  requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Handle(const Handle<U>& other)
      : target_(other.Get()),
  counter_(other.counter_), generation_(other.generation_) {}

  T* Get() const { return target_ && *counter_ == generation_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowEmptyHandle();
    return target;
  }

  /// The same object as a `U`; empty when it is none.
  template <class U>
  Handle<U> As() const {
    Handle<U> cast;
    cast.target_ = dynamic_cast<U*>(Get());
    cast.counter_ = counter_;
    cast.generation_ = generation_;
    return cast;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Handle;

  T* target_ = nullptr;
  const uint32_t* counter_ = nullptr;
  uint32_t generation_ = 0;
};

/// Whose lifetime bounds a listener, routine, tween or request.
using Owner = Handle<const Tracked>;

}  // namespace mergehold
