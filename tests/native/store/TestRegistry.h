// The registry the shared store cases run on. Each test program defines these: the native
// programs over an in-memory tree, the Wine program over the real HKEY_CURRENT_USER.
#pragma once

#include <string>
#include <vector>

#include "core/settings/EstablishGroupInfo.h"
#include "core/store/Registry.h"

namespace orv::store::test {

// Empties the product's keys (called before each case).
void ResetTestRegistry();
// Makes registry access objects for the current case.
RegistryOpener TestRegistryOpener();

// Small helpers that go through the registry interface, so that they work on both.
void PutValue(const std::string& path, const std::string& name, const RegValue& value);
bool GetValue(const std::string& path, const std::string& name, RegValue& value);
void RemoveValue(const std::string& path, const std::string& name);
bool KeyExists(const std::string& path);
std::vector<std::string> SubKeys(const std::string& path);
std::vector<std::string> ValueNames(const std::string& path);
void RemoveTree(const std::string& path);

// A stored group key with a name (and optional Actions byte).
void PutGroup(const std::string& path, const std::string& name, int actions = -1);

// A 412-byte record with the caption, class and memo in place and a few fields set.
std::string MakeRecord(const std::string& caption, const std::string& className = "",
                       const std::string& memo = "");

// The tree as text, for comparisons: "A#0{B#1} C#2", entries as [caption] after the name.
std::string TreeText(const settings::TEstablishGroupInfo& group);

}  // namespace orv::store::test
