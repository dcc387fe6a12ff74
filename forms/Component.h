// Ownership of child objects by their owner: a form owns its components, the application
// owns its forms. Children are freed when the owner is, the last-made first, so a child may
// rely on the ones made before it while it is being freed.
//
// The order is explicit: a window frees its children first thing in its destructor, while
// its handle, its message handlers and its graphic controls are all still there (a
// component may unbind its handlers or remove its icon then). A derived class whose
// children reach its own members calls DestroyComponents() first in its own destructor.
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

 protected:
  // Frees every owned child now, the last-made first. The destructor does it too, for
  // whatever is left; calling it again does nothing.
  void DestroyComponents();

 private:
  std::vector<std::unique_ptr<Component>> owned_;
};

}  // namespace orv::forms
