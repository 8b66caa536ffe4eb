// The application context: the run's named values and services.
#pragma once

#include "engine/core/runtime.h"
#include "framework/context/service_container.h"

namespace mergehold::inline Pelko::inline ContextSystem {

class Context {
 public:
  static Context& Current() { return Runtime::Get<Context>(); }

  IServiceContainer& GetContainer() { return container_; }
  template <class T>
  std::shared_ptr<T> GetService(const std::string& name = ServiceContainer::KeyOf<T>()) const {
    return container_.Resolve<T>(name);
  }
  std::any GetService(const std::string& name) const { return container_.Resolve(name); }
  std::any GetService(const std::type_info& type) const { return container_.Resolve(type); }

  bool Contains(const std::string& name) const { return attributes_.contains(name); }
  void Set(const std::string& name, std::any value) { attributes_[name] = std::move(value); }
  /// A missing name gives `T`'s default; a value of another type throws `std::bad_any_cast`.
  template <class T>
  T Get(const std::string& name) const {
    const auto attribute = attributes_.find(name);
    return attribute == attributes_.end() ? T{} : std::any_cast<T>(attribute->second);
  }
  /// Like `Get`, and forgets the value.
  template <class T>
  T Remove(const std::string& name) {
    T value = Get<T>(name);
    attributes_.erase(name);
    return value;
  }

  void Dispose() { container_.Dispose(); }

 private:
  std::map<std::string, std::any> attributes_;
  ServiceContainer container_;
};

}  // namespace mergehold::inline Pelko::inline ContextSystem
