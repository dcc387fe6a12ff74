// Ownership of child objects by their owner: a form owns its components, the application
// owns its forms. Children are freed when the owner is, the last-made first, so a child may
// rely on the ones made before it while it is being freed.
//
// The order is kept by the owner, not by each class's destructor. Freeing runs in two
// steps: first the child windows under every child go, top-down (a parent's WM_DESTROY
// comes before its children's), while every object is still whole, so the messages of the
// destruction find what their handlers reach; then the children are deleted, the last-made
// first, each freeing its own components the same way as its Window part goes (while its
// handle and handlers are still there: a component may still ask its owner's window). A
// window's own handle goes last, with its handlers taken off first. Nothing is asked of a
// derived class's destructor.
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

  // Frees an owned child early (the resident frees its tray icon while it closes), its
  // child windows first. A component that this object does not own is left alone; returns whether
  // it was freed.
  bool Free(const Component& child);

  // Destroys the child windows under this object and under everything it owns, top-down,
  // deleting no object. The owner calls it before it frees the object.
  virtual void DestroyChildWindows();

 protected:
  // Frees every owned child now, in the steps above. The destructor does it too, for
  // whatever is left; calling it again does nothing.
  void DestroyComponents();

 private:
  std::vector<std::unique_ptr<Component>> owned_;
};

}  // namespace orv::forms
