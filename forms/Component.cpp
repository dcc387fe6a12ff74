#include "forms/Component.h"

#include <algorithm>

namespace orv::forms {

Component::~Component() { DestroyComponents(); }

void Component::DestroyChildWindows() {
  // By index: a window's destruction may make or free components of this object.
  for (size_t i = owned_.size(); i-- > 0;) {
    if (i < owned_.size()) owned_[i]->DestroyChildWindows();
  }
}

void Component::DestroyComponents() {
  DestroyChildWindows();
  // Last-made first; a child freed here may still reach its older siblings.
  while (!owned_.empty()) {
    std::unique_ptr<Component> child = std::move(owned_.back());
    owned_.pop_back();
    child.reset();
  }
}

bool Component::Free(const Component& child) {
  auto it = std::find_if(owned_.begin(), owned_.end(),
                         [&](const std::unique_ptr<Component>& p) { return p.get() == &child; });
  if (it == owned_.end()) return false;
  (*it)->DestroyChildWindows();
  it = std::find_if(owned_.begin(), owned_.end(),
                    [&](const std::unique_ptr<Component>& p) { return p.get() == &child; });
  if (it == owned_.end()) return false;
  std::unique_ptr<Component> freed = std::move(*it);
  owned_.erase(it);
  return true;
}

}  // namespace orv::forms
