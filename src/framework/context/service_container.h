// A registry of services by name.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/type_name.h"

namespace mergehold::inline Pelko::inline ContextSystem {

class DuplicateRegisterServiceException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// The forms without a name use the type's simple name, so two types of one name share a key. A service with
/// a `Dispose()` is disposed when it is unregistered, unless a factory made it.
class ServiceContainer {
 public:
  /// Every `Register` throws `DuplicateRegisterServiceException` when the key is taken.
  template <class T>
  void Register(const std::string& name, std::shared_ptr<T> target) {
    AddInstance<T>(name, [target] { return target; });
  }
  /// For a service that something else owns, such as a component. It resolves to null once it is destroyed.
  template <std::derived_from<Tracked> T>
  void Register(const std::string& name, T& target) {
    AddInstance<T>(name, [handle = Handle<T>(&target)] {
      return std::shared_ptr<T>(std::shared_ptr<void>(), handle.Get());
    });
  }
  /// Each resolve calls `factory` anew.
  template <class T>
  void Register(const std::string& name, std::function<std::shared_ptr<T>()> factory) {
    Add(name, {.create = std::move(factory)});
  }

  template <class T>
  void Register(std::shared_ptr<T> target) {
    Register<T>(KeyOf<T>(), std::move(target));
  }
  template <std::derived_from<Tracked> T>
  void Register(T& target) {
    Register<T>(KeyOf<T>(), target);
  }
  template <class T>
  void Register(std::function<std::shared_ptr<T>()> factory) {
    Register<T>(KeyOf<T>(), std::move(factory));
  }

  /// Under the name of `Interface`, which `T` implements, and resolved as it: `Register(As<IClock>, clock)`.
  /// A service is kept as the type that it is registered as, so the interface cannot be a run-time value.
  template <class Interface, std::derived_from<Interface> T>
  void Register(std::type_identity<Interface>, std::shared_ptr<T> target) {
    AddInstance<Interface>(KeyOf<Interface>(), [target] { return target; });
  }

  /// Null when the key is not registered; throws `std::bad_any_cast` when it was registered as another type.
  template <class T>
  std::shared_ptr<T> Resolve(const std::string& name = KeyOf<T>()) const {
    const std::any service = Resolve(name);
    return service.has_value() ? std::any_cast<std::shared_ptr<T>>(service) : nullptr;
  }
  /// Holds a shared pointer to the service, or nothing.
  std::any Resolve(const std::string& name) const;
  std::any Resolve(const std::type_info& type) const { return Resolve(SimpleTypeName(type)); }

  template <class T>
  void Unregister() {
    Unregister(typeid(T));
  }
  void Unregister(const std::string& name);
  void Unregister(const std::type_info& type) { Unregister(SimpleTypeName(type)); }

  /// Unregisters everything. Only the first call acts.
  void Dispose();

  template <class T>
  static std::string KeyOf() {
    return SimpleTypeName(typeid(T));
  }

 private:
  struct Factory {
    std::function<std::any()> create;
    std::function<void()> dispose = [] {};
  };

  /// Resolves as `std::shared_ptr<As>`, and disposes the service as what it is, which `As` may not show.
  template <class As, class Getter>
  void AddInstance(const std::string& name, Getter instance) {
    Factory factory{.create = [instance] { return std::shared_ptr<As>(instance()); }};
    if constexpr (requires { instance()->Dispose(); }) {
      factory.dispose = [instance] {
        if (const auto service = instance()) service->Dispose();
      };
    }
    Add(name, std::move(factory));
  }
  void Add(const std::string& name, Factory factory);

  std::map<std::string, Factory> services_;
  bool disposed_ = false;
};

/// Names the type that a service is registered as.
template <class Interface>
inline constexpr std::type_identity<Interface> As{};

using IServiceContainer = ServiceContainer;
using IServiceLocator = ServiceContainer;
using IServiceRegistry = ServiceContainer;

}  // namespace mergehold::inline Pelko::inline ContextSystem
