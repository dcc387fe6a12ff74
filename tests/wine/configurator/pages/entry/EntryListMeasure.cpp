// Measures the entry list of OrvanCfg.exe under Wine with 1,000 entries in one group: from
// a click on that group in the tree to the list filled (and its first entry shown), and
// from a click on each column header to the list sorted by it. The end of each is the
// configurator's trace line, taken at its arrival. After each click the list itself is
// read back through its messages (outside the timing): the rows are all there and the
// first and the last stand where the order puts them. Prints the median and the spread of
// several runs and the machine's load; exit code 2 when something could not be measured
// or the list is not what the figure claims.
//
//   tools/wine/run.sh <build>/tests/EntryListMeasure.exe [runs]
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/entrypage/EntrySort.h"
#include "core/settings/EstablishCfgCtrl.h"
#include "tests/wine/configurator/RemoteControls.h"
#include "tests/wine/common/MessagePump.h"
#include "tests/wine/common/ProgramFolder.h"
#include "tests/wine/common/SendInputDriver.h"
#include "tests/wine/resident/ResidentProcess.h"
#include "win/base/Cp932.h"
#include "win/registry/UserRegistry.h"

namespace {

using orv::test::PumpFor;
using orv::test::PumpUntil;
using orv::test::ResidentProcess;

using orv::entrypage::SortOrder;
using orv::settings::TEstablishWindowInfo;

// "median ms (lowest-highest)".
std::string Spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return "-";
  char text[64];
  std::snprintf(text, sizeof text, "%5.0f ms (%.0f-%.0f)", v[v.size() / 2], v.front(), v.back());
  return text;
}

// The Linux machine's load average (1, 5, 15 minutes), through Wine's drive for the root.
std::string LoadAverage() {
  HANDLE file = ::CreateFileW(L"Z:\\proc\\loadavg", GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "unknown";
  char text[128] = {};
  DWORD read = 0;
  ::ReadFile(file, text, sizeof text - 1, &read, nullptr);
  ::CloseHandle(file);
  std::string s(text, read);
  size_t third = s.find(' ', s.find(' ', s.find(' ') + 1) + 1);
  return s.substr(0, third);
}

// The big group's entries as stored, by memo (every memo differs).
class StoredEntries {
 public:
  bool Load() {
    ctrl_.LoadAll();
    auto& root = ctrl_.GroupCtrl().Root();
    if (root.GroupCount() < 1) return false;
    for (int i = 0; i < root.Groups(0)->EntryCount(); ++i) {
      const TEstablishWindowInfo* e = root.Groups(0)->Entries(i);
      byMemo_[orv::win::WideFromCp932(e->Memo)] = e;
      all_.push_back(e);
    }
    return byMemo_.size() == 1000;
  }
  // The list holds them all, and its first and last rows tie with the first and the last
  // entry of `order` (a tied run may stand in any order).
  bool Listed(HWND list, SortOrder order) const {
    if (::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) != static_cast<LRESULT>(all_.size())) return false;
    auto less = [&](const TEstablishWindowInfo* a, const TEstablishWindowInfo* b) {
      return orv::entrypage::CompareEntries(*a, *b, order) < 0;
    };
    const TEstablishWindowInfo* first = Find(orv::test::ListText(list, 0, 4));
    const TEstablishWindowInfo* last = Find(orv::test::ListText(list, static_cast<int>(all_.size()) - 1, 4));
    return first && last &&
           orv::entrypage::CompareEntries(*first, **std::min_element(all_.begin(), all_.end(), less), order) == 0 &&
           orv::entrypage::CompareEntries(*last, **std::max_element(all_.begin(), all_.end(), less), order) == 0;
  }

 private:
  const TEstablishWindowInfo* Find(const std::wstring& memo) const {
    auto it = byMemo_.find(memo);
    return it == byMemo_.end() ? nullptr : it->second;
  }
  orv::settings::TEstablishCfgCtrl ctrl_{&orv::win::OpenUserRegistry};
  std::vector<const TEstablishWindowInfo*> all_;
  std::map<std::wstring, const TEstablishWindowInfo*> byMemo_;
};

double MsSince(long long start, long long end) {
  LARGE_INTEGER f;
  ::QueryPerformanceFrequency(&f);
  return static_cast<double>(end - start) * 1000.0 / static_cast<double>(f.QuadPart);
}

long long Now() {
  LARGE_INTEGER t;
  ::QueryPerformanceCounter(&t);
  return t.QuadPart;
}

// "(Default)" with 1,000 entries whose every column differs, and "Other" with one.
bool WriteEntries() {
  orv::settings::TEstablishCfgCtrl model(&orv::win::OpenUserRegistry);
  auto& root = model.GroupCtrl().Root();
  auto* big = root.AddGroup("(Default)", 0);
  for (int i = 0; i < 1000; ++i) {
    auto* e = big->AddEntry(i % 10 == 0 ? "" : "Window caption " + std::to_string((i * 7) % 1000),
                            i % 3 == 0 ? "" : "Class" + std::to_string((i * 13) % 1000));
    e->EntryParts = static_cast<uint8_t>(i % 16);
    e->RefAction = static_cast<uint8_t>(i % 4);
    e->Options = i % 5 == 0 ? orv::settings::kOptionRegExp : 0;
    e->Memo = "memo " + std::to_string((i * 31) % 1000);
  }
  root.AddGroup("Other", 0)->AddEntry("only", "");
  return !model.SaveAll().failed;
}

POINT Centre(RECT r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

BOOL CALLBACK CollectClass(HWND w, LPARAM p) {
  auto* found = reinterpret_cast<std::pair<const wchar_t*, HWND>*>(p);
  wchar_t cls[64] = {};
  ::GetClassNameW(w, cls, 64);
  if (!found->second && lstrcmpiW(cls, found->first) == 0) found->second = w;
  return TRUE;
}

HWND ChildOfClass(HWND parent, const wchar_t* cls) {
  std::pair<const wchar_t*, HWND> found{cls, nullptr};
  ::EnumChildWindows(parent, CollectClass, reinterpret_cast<LPARAM>(&found));
  return found.second;
}

HTREEITEM Node(HWND tree, const std::wstring& text) {
  for (const auto& n : orv::test::TreeNodes(tree))
    if (n.text == text) return n.item;
  return nullptr;
}

int Failed(const char* what) {
  std::fprintf(stderr, "EntryListMeasure: %s\n", what);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string loadBefore = LoadAverage();
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane");
  if (!WriteEntries()) return Failed("storing the entries");
  StoredEntries stored;
  if (!stored.Load()) return Failed("reading the entries back");
  SortOrder order{0, false};  // a first start's order
  ResidentProcess cfg(orv::test::ShippedFile(L"OrvanCfg.exe"), L"");
  if (!cfg.WaitForLine("configurator: started", 30000)) return Failed("no start");
  HWND main = nullptr;
  PumpUntil([&] { return (main = ::FindWindowW(L"TFormOrvanCfgMain", nullptr)) && ::IsWindowVisible(main); }, 10000);
  if (!main) return Failed("no window");
  // Wide enough for every column header.
  ::SetWindowPos(main, nullptr, 0, 0, 1000, 700, SWP_NOZORDER | SWP_NOMOVE);
  ::SetForegroundWindow(main);
  PumpFor(500);
  HWND tree = ChildOfClass(main, L"SysTreeView32");
  HWND list = ChildOfClass(main, L"SysListView32");
  HTREEITEM big = Node(tree, L"(Default)"), other = Node(tree, L"Other");
  if (!tree || !list || !big || !other) return Failed("no tree, list or groups");

  std::vector<double> fill;
  for (int i = 0; i < runs; ++i) {
    cfg.ClearLines();
    orv::test::ClickAt(Centre(orv::test::TreeItemRect(tree, other)));
    if (!cfg.WaitForLine("entry list filled (1 rows)", 10000)) return Failed("Other not listed");
    PumpFor(700);  // no double-click
    cfg.ClearLines();
    long long start = Now();
    orv::test::ClickAt(Centre(orv::test::TreeItemRect(tree, big)));
    if (!cfg.WaitForLine("entry list filled (1000 rows)", 30000)) return Failed("1,000 not listed");
    fill.push_back(MsSince(start, cfg.LineTime("entry list filled (1000 rows)")));
    if (!stored.Listed(list, order)) return Failed("the list does not hold the 1,000 in order");
    PumpFor(700);
  }
  std::vector<std::vector<double>> sort(5);
  for (int i = 0; i < runs; ++i) {
    for (int column = 0; column < 5; ++column) {
      cfg.ClearLines();
      const std::string line = "entry list sorted column=" + std::to_string(column);
      long long start = Now();
      orv::test::ClickAt(Centre(orv::test::ListHeaderRect(list, column)));
      if (!cfg.WaitForLine(line, 30000)) return Failed(line.c_str());
      sort[static_cast<size_t>(column)].push_back(MsSince(start, cfg.LineTime(line)));
      order = orv::entrypage::ClickColumn(order, column);
      if (!stored.Listed(list, order)) return Failed("the list is not in the clicked order");
      PumpFor(700);
    }
  }
  ::PostMessageW(main, WM_CLOSE, 0, 0);
  cfg.WaitForExit(20000);
  ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvane");

  std::printf("load average (1, 5, 15 min) before: %s, after: %s\n", loadBefore.c_str(),
              LoadAverage().c_str());
  std::printf("median (lowest-highest) of %d runs\n", runs);
  std::printf("click in the tree to 1,000 entries listed: %s\n", Spread(fill).c_str());
  const char* names[] = {"registered parts", "caption", "class", "reflect action", "memo"};
  for (size_t c = 0; c < sort.size(); ++c)
    std::printf("sort 1,000 entries by %-16s     %s\n", names[c], Spread(sort[c]).c_str());
  return 0;
}
