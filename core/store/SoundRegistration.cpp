/*
 * Creates and removes the registry keys behind the sound events, and removes the stored settings.
 * A key or value that cannot be made is listed in the StoreResult, and the rest is still done.
 * Registration writes the labels, then the application key with its display name, then the event
 * keys below it.
 */
#include "core/store/SoundRegistration.h"

#include <vector>

#include "core/store/KeyTree.h"
#include "core/store/SoundEvents.h"
#include "core/store/StorePaths.h"

namespace orv::store {

namespace {

// Lists a problem about a key itself: the value name stays empty, so the texts show the key path
// alone.
void Report(StoreResult& result, ProblemKind kind, const std::string& path) {
  result.problems.push_back(StoreProblem{kind, path, ""});
}

}  // namespace

bool WriteSoundLabel(Registry& registry, const std::string& event, const std::string& label,
                     StoreResult& result) {
  std::string path = std::string(kEventLabelsKey) + "\\" + event;
  auto key = registry.OpenKey(path, true);
  if (!key) {
    Report(result, ProblemKind::kKeyNotCreated, path);
    return false;
  }
  if (!key->WriteValue("", RegValue::Sz(label))) {
    Report(result, ProblemKind::kWriteFailed, path);  // the key's default value
    return false;
  }
  return true;
}

void RegisterSoundEvents(Registry& registry, StoreResult& result) {
  for (const SoundEvent& event : kSoundEvents)
    WriteSoundLabel(registry, event.name, event.label, result);
  if (auto app = registry.OpenKey(kSoundAppKey, true)) {
    if (!app->WriteValue("", RegValue::Sz(kSoundAppName)))
      Report(result, ProblemKind::kWriteFailed, kSoundAppKey);
  } else {
    Report(result, ProblemKind::kKeyNotCreated, kSoundAppKey);
  }
  // Opening with creation leaves an existing key, and the sound assigned below it, as it is.
  for (const SoundEvent& event : kSoundEvents) {
    std::string path = std::string(kSoundAppKey) + "\\" + event.name;
    if (!registry.OpenKey(path, true)) Report(result, ProblemKind::kKeyNotCreated, path);
  }
}

void DeleteSoundEvents(Registry& registry, StoreResult& result) {
  for (const SoundEvent& event : kSoundEvents)
    DeleteKeyTree(registry, std::string(kEventLabelsKey) + "\\" + event.name, result);
  DeleteKeyTree(registry, kSoundAppKey, result);
}

void DeleteSettings(Registry& registry, StoreResult& result) {
  DeleteKeyTree(registry, kProductKey, result);
  std::vector<std::string> others;
  {
    // Opened without creation, so a missing vendor key stays missing; the block ends the handle's
    // lifetime before the key may be deleted.
    auto vendor = registry.OpenKey(kVendorKey, false);
    if (!vendor) return;
    if (!vendor->SubKeyNames(others)) return;  // cannot tell: leave it
  }
  // The product tree was deleted first, so any name left belongs to something else; if that
  // deletion failed, its key still counts here and the vendor key stays.
  if (others.empty()) DeleteKeyTree(registry, kVendorKey, result);
}

}  // namespace orv::store
