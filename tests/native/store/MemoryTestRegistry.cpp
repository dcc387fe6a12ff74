// The shared store cases on the in-memory registry.
#include <memory>

#include "core/store/MemoryRegistry.h"
#include "tests/native/store/TestRegistry.h"

namespace orv::store::test {

namespace {
std::unique_ptr<MemoryRegTree> tree = std::make_unique<MemoryRegTree>();
}

void ResetTestRegistry() { tree = std::make_unique<MemoryRegTree>(); }

RegistryOpener TestRegistryOpener() { return tree->Opener(); }

}  // namespace orv::store::test
