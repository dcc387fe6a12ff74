/*
 * Implements the store's registry interface over HKEY_CURRENT_USER. OpenUserRegistry hands out a
 * UserRegistry whose StoreLock is taken when it is built and released when it is destroyed, so one
 * registry object spans one store operation. OpenKey turns the store's paths into relative wide
 * paths and wraps each opened key in a UserKey. UserKey lists subkey and value names and reads,
 * writes and deletes values, converting names and text through the Cp932 helpers on every call.
 * Non-text values pass through as raw bytes.
 */
#include "win/registry/UserRegistry.h"
#include "win/registry/StoreLock.h"

#include <windows.h>

#include <string>
#include <vector>

#include "win/base/Cp932.h"
#include "win/base/Handles.h"

namespace orv::win {

namespace {

using store::RegValue;

// The store's paths start with a backslash; the registry functions take them relative.
std::wstring WidePath(const std::string& path) {
  return WideFromCp932(!path.empty() && path[0] == '\\' ? path.substr(1) : path);
}

bool IsText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

class UserKey : public store::RegistryKey {
 public:
  explicit UserKey(UniqueHKey key) : key_(std::move(key)) {}

  bool SubKeyNames(std::vector<std::string>& names) override {
    names.clear();
    std::vector<wchar_t> buffer(256);
    for (DWORD index = 0;; ++index) {
      // RegEnumKeyExW takes the buffer size in characters and returns the name's length without
      // its terminating zero, which is the length the view uses.
      DWORD length = static_cast<DWORD>(buffer.size());
      LONG rc = ::RegEnumKeyExW(key_.get(), index, buffer.data(), &length, nullptr, nullptr,
                                nullptr, nullptr);
      if (rc == ERROR_NO_MORE_ITEMS) return true;
      if (rc == ERROR_MORE_DATA) {  // a longer name than the registry should allow
        buffer.resize(buffer.size() * 2);
        // Undoes the loop's ++index, so the same subkey is asked again with the doubled buffer.
        // From 256 the buffer can grow to 65536 characters; the next doubling, to 131072, gives up
        // with false.
        --index;
        if (buffer.size() > 65536) return false;
        continue;
      }
      if (rc != ERROR_SUCCESS) return false;
      names.push_back(Cp932FromWide(std::wstring_view(buffer.data(), length)));
    }
  }

  bool ValueNames(std::vector<std::string>& names) override {
    names.clear();
    DWORD maxLength = 0;
    if (::RegQueryInfoKeyW(key_.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, &maxLength, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      return false;
    // maxLength excludes the terminating zero, hence the extra character. A name longer than this,
    // added after the query, makes the enumeration fail and the listing return false.
    std::vector<wchar_t> buffer(maxLength + 1);
    for (DWORD index = 0;; ++index) {
      DWORD length = static_cast<DWORD>(buffer.size());
      LONG rc = ::RegEnumValueW(key_.get(), index, buffer.data(), &length, nullptr, nullptr,
                                nullptr, nullptr);
      if (rc == ERROR_NO_MORE_ITEMS) return true;
      if (rc != ERROR_SUCCESS) return false;
      names.push_back(Cp932FromWide(std::wstring_view(buffer.data(), length)));
    }
  }

  bool ReadValue(const std::string& name, RegValue& value) override {
    std::wstring wname = WideFromCp932(name);
    DWORD type = 0;
    std::vector<BYTE> data;
    for (;;) {
      DWORD size = 0;
      // The first call passes no buffer and only learns the size the value needs.
      LONG rc = ::RegQueryValueExW(key_.get(), wname.c_str(), nullptr, &type, nullptr, &size);
      if (rc != ERROR_SUCCESS) return false;
      data.resize(size);
      rc = ::RegQueryValueExW(key_.get(), wname.c_str(), nullptr, &type, data.data(), &size);
      if (rc == ERROR_MORE_DATA) continue;  // the value grew between the two calls
      if (rc != ERROR_SUCCESS) return false;
      // The second call reports the bytes actually written, which may be fewer than were reserved.
      data.resize(size);
      break;
    }
    value.type = type;
    if (IsText(type)) {
      // The text ends at its first zero character (or at the end of an unterminated value).
      std::wstring_view text(reinterpret_cast<const wchar_t*>(data.data()), data.size() / 2);
      // With no zero character, find gives npos and substr keeps the whole text.
      text = text.substr(0, text.find(L'\0'));
      value.data = Cp932FromWide(text);
    } else {
      value.data.assign(reinterpret_cast<const char*>(data.data()), data.size());
    }
    return true;
  }

  bool WriteValue(const std::string& name, const RegValue& value) override {
    std::wstring wname = WideFromCp932(name);
    LONG rc;
    if (IsText(value.type)) {
      std::wstring text = WideFromCp932(value.data);
      // The size counts the terminating zero: "ab" is written as 6 bytes.
      rc = ::RegSetValueExW(key_.get(), wname.c_str(), 0, value.type,
                            reinterpret_cast<const BYTE*>(text.c_str()),
                            static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    } else {
      rc = ::RegSetValueExW(key_.get(), wname.c_str(), 0, value.type,
                            reinterpret_cast<const BYTE*>(value.data.data()),
                            static_cast<DWORD>(value.data.size()));
    }
    return rc == ERROR_SUCCESS;
  }

  bool DeleteValue(const std::string& name) override {
    LONG rc = ::RegDeleteValueW(key_.get(), WideFromCp932(name).c_str());
    // A value that is already missing counts as deleted.
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
  }

 private:
  UniqueHKey key_;
};

// Holds the store lock for its whole life, which is one store operation.
class UserRegistry : public store::Registry {
 public:
  std::unique_ptr<store::RegistryKey> OpenKey(const std::string& path, bool canCreate) override {
    std::wstring wpath = WidePath(path);
    UniqueHKey key;
    LONG rc;
    if (canCreate) {
      // RegCreateKeyExW also opens the key when it already exists.
      rc = ::RegCreateKeyExW(HKEY_CURRENT_USER, wpath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, key.put(), nullptr);
    } else {
      // Full access where allowed, else read-only: reading must work on a locked-down key.
      rc = ::RegOpenKeyExW(HKEY_CURRENT_USER, wpath.c_str(), 0, KEY_ALL_ACCESS, key.put());
      // A missing key is not retried read-only; OpenKey then returns null.
      if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND)
        rc = ::RegOpenKeyExW(HKEY_CURRENT_USER, wpath.c_str(), 0, KEY_READ, key.put());
    }
    if (rc != ERROR_SUCCESS) return nullptr;
    return std::make_unique<UserKey>(std::move(key));
  }

  bool DeleteKey(const std::string& path) override {
    // RegDeleteKeyW fails for a key that still has subkeys; a key already gone counts as deleted.
    LONG rc = ::RegDeleteKeyW(HKEY_CURRENT_USER, WidePath(path).c_str());
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
  }

 private:
  // Waits the default 5000 ms. If the lock is not obtained, this registry still works, unlocked.
  StoreLock lock_;
};

}  // namespace

// Each call builds a new registry and so waits for the store lock. The lock is released when the
// returned object is destroyed.
std::unique_ptr<store::Registry> OpenUserRegistry() { return std::make_unique<UserRegistry>(); }

}  // namespace orv::win
