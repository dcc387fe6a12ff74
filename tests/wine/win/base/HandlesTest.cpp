/*
 * Tests the owning handle wrappers against live kernel, registry and GDI objects. Each test
 * creates a real object, hands it to a wrapper, then asks the system whether the raw handle is
 * still open after scope exit, move, release or reset. SelectedObject is checked by reading the
 * device context's current font before, during and after its scope.
 */
#include "win/base/Handles.h"

#include <gtest/gtest.h>

#include <utility>

namespace orv::win {
namespace {

// GetHandleInformation succeeds only for a handle that is open in this process, so a closed raw
// value can be told from a live one without touching the object.
bool IsOpenKernelHandle(HANDLE h) {
  DWORD flags = 0;
  return ::GetHandleInformation(h, &flags) != 0;
}

TEST(UniqueHandle, ClosesOnceWhenItsOwnerEnds) {
  HANDLE raw = nullptr;
  {
    UniqueKernelHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(event);
    raw = event.get();
    EXPECT_TRUE(IsOpenKernelHandle(raw));
  }
  EXPECT_FALSE(IsOpenKernelHandle(raw));
}

TEST(UniqueHandle, MoveHandsOverOwnershipAndLeavesTheSourceEmpty) {
  UniqueKernelHandle a(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  HANDLE raw = a.get();
  UniqueKernelHandle b(std::move(a));
  EXPECT_FALSE(a);
  EXPECT_EQ(b.get(), raw);

  UniqueKernelHandle c(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  HANDLE replaced = c.get();
  c = std::move(b);  // the handle c held is closed, raw now belongs to c
  EXPECT_FALSE(IsOpenKernelHandle(replaced));
  EXPECT_EQ(c.get(), raw);
  EXPECT_TRUE(IsOpenKernelHandle(raw));
}

TEST(UniqueHandle, ReleaseGivesUpWithoutClosing) {
  HANDLE raw = nullptr;
  {
    UniqueKernelHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    raw = event.release();
    EXPECT_FALSE(event);
  }
  EXPECT_TRUE(IsOpenKernelHandle(raw));
  ::CloseHandle(raw);
}

TEST(UniqueHandle, PutReceivesAnApiResult) {
  UniqueHKey key;
  // put() gives the API the wrapper's own storage to write the new key into.
  ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\OrvandelHandlesTest", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, key.put(), nullptr),
            ERROR_SUCCESS);
  EXPECT_TRUE(key);
  // reset closes the key before the test deletes it, so the test leaves nothing behind in the
  // registry.
  key.reset();
  EXPECT_EQ(::RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\OrvandelHandlesTest"), ERROR_SUCCESS);
}

TEST(UniqueHandle, FileHandleTreatsInvalidValueAsEmpty) {
  // INVALID_HANDLE_VALUE is the failure value of the file functions, so a wrapper holding it tests
  // false. A default-constructed wrapper holds that value, not null.
  UniqueFileHandle none(INVALID_HANDLE_VALUE);
  EXPECT_FALSE(none);
  UniqueFileHandle nullFile;
  EXPECT_EQ(nullFile.get(), INVALID_HANDLE_VALUE);
}

TEST(SelectedObject, PutsThePreviousObjectBack) {
  UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
  ASSERT_TRUE(dc);
  // The font selected before is recorded so the test can prove the scope end restores exactly that
  // one.
  HGDIOBJ before = ::GetCurrentObject(dc.get(), OBJ_FONT);
  UniqueFont font(::CreateFontW(12, 0, 0, 0, FW_BOLD, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                                L"MS PGothic"));
  {
    SelectedObject selected(dc.get(), font.get());
    EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_FONT), font.get());
  }
  EXPECT_EQ(::GetCurrentObject(dc.get(), OBJ_FONT), before);
}

}  // namespace
}  // namespace orv::win
