// Ownership of child objects by their owner: a form owns its components, the application
// owns its forms. Children are freed when the owner is, the last-made first, so a child may
// rely on the ones made before it while it is being freed.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace orv::forms {

class Component {
 public:
  Component() = default;
  virtual ~Component();

  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Makes a child owned by this object and returns it; it lives until this object is freed
  // or until Free is called for it.
  template <typename T, typename... Args>
  T& Own(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    owned_.push_back(std::move(child));
    return ref;
  }

  // Frees an owned child early (the resident frees its tray icon while it closes). A
  // component that this object does not own is left alone; returns whether it was freed.
  bool Free(const Component& child);

 private:
  std::vector<std::unique_ptr<Component>> owned_;
};

}  // namespace orv::forms
