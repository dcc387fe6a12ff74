// A registry double that lets every change up to a chosen one through and then fails:
// either that one change only (a passing fault) or that one and every later change (the
// program stopped there, as in a crash). Reads always pass.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/store/Registry.h"

namespace orv::store::test {

struct FaultPlan {
  int failAt = 0;          // the 1-based number of the change that fails; 0: none fails
  bool failLater = false;  // every change after it fails too
  int changes = 0;         // changes asked for so far
  bool Fails() {
    ++changes;
    return failAt > 0 && (changes == failAt || (failLater && changes > failAt));
  }
};

class FailingKey : public RegistryKey {
 public:
  FailingKey(std::unique_ptr<RegistryKey> inner, FaultPlan& plan)
      : inner_(std::move(inner)), plan_(plan) {}
  bool SubKeyNames(std::vector<std::string>& names) override { return inner_->SubKeyNames(names); }
  bool ValueNames(std::vector<std::string>& names) override { return inner_->ValueNames(names); }
  bool ReadValue(const std::string& name, RegValue& value) override {
    return inner_->ReadValue(name, value);
  }
  bool WriteValue(const std::string& name, const RegValue& value) override {
    return !plan_.Fails() && inner_->WriteValue(name, value);
  }
  bool DeleteValue(const std::string& name) override {
    return !plan_.Fails() && inner_->DeleteValue(name);
  }

 private:
  std::unique_ptr<RegistryKey> inner_;
  FaultPlan& plan_;
};

class FailingRegistry : public Registry {
 public:
  FailingRegistry(std::unique_ptr<Registry> inner, FaultPlan& plan)
      : inner_(std::move(inner)), plan_(plan) {}
  std::unique_ptr<RegistryKey> OpenKey(const std::string& path, bool canCreate) override {
    // Creating counts as a change even when the key is there already: the program cannot
    // know beforehand.
    if (canCreate && plan_.Fails()) return nullptr;
    auto key = inner_->OpenKey(path, canCreate);
    if (!key) return nullptr;
    return std::make_unique<FailingKey>(std::move(key), plan_);
  }
  bool DeleteKey(const std::string& path) override {
    return !plan_.Fails() && inner_->DeleteKey(path);
  }

 private:
  std::unique_ptr<Registry> inner_;
  FaultPlan& plan_;
};

inline RegistryOpener FailingOpener(RegistryOpener inner, FaultPlan& plan) {
  return [inner, &plan] { return std::make_unique<FailingRegistry>(inner(), plan); };
}

}  // namespace orv::store::test
