// FindEntry over a large tree for a window that fits nothing, the worst case: every entry
// of every group is tried, and every pattern entry is matched. 1,000 entries in 32 groups
// (8 groups under the root, each with 3 sub-groups), every tenth entry a pattern without
// a class name, so that its pattern must run.
#include <benchmark/benchmark.h>

#include <string>

#include "core/lookup/FindEntry.h"
#include "core/settings/EstablishGroupInfo.h"

namespace {

using orv::settings::TEstablishGroupCtrl;
using orv::settings::TEstablishGroupInfo;

const char* const kPatterns[] = {
    "^Report [0-9]+ - Viewer$", "(Draft|Final)\\.doc", "^無題 - (メモ帳|文書)$", "設定.*[0-9]+$",
    "Console [A-F]", "^[ぁ-ん]+ - 辞書", "Mail \\([0-9]+\\)$", "(Build|Test) Log", "^Player - .*\\.mp3",
    "電卓 [0-9]+",
};

void Populate(TEstablishGroupCtrl& ctrl) {
  std::vector<TEstablishGroupInfo*> groups;
  for (int top = 0; top < 8; ++top) {
    TEstablishGroupInfo* g = ctrl.Root().AddGroup("Group " + std::to_string(top), 0);
    groups.push_back(g);
    for (int sub = 0; sub < 3; ++sub) groups.push_back(g->AddGroup("Sub " + std::to_string(sub), 0));
  }
  for (int i = 0; i < 1000; ++i) {
    TEstablishGroupInfo* g = groups[static_cast<std::size_t>(i) % groups.size()];
    const std::string n = std::to_string(i);
    if (i % 10 == 0) {
      g->AddEntry(kPatterns[(i / 10) % 10] + std::string(i % 20 == 0 ? "" : "|Window " + n), "")
          ->Options |= orv::settings::kOptionRegExp;
    } else if (i % 3 == 0) {
      g->AddEntry("Application " + n, "");
    } else if (i % 3 == 1) {
      g->AddEntry("", "WindowClass" + n);
    } else {
      g->AddEntry("ウィンドウ " + n + " - アプリ", "AppClass" + n);
    }
  }
}

void Lookup(benchmark::State& state, const char* caption, const char* className) {
  TEstablishGroupCtrl ctrl;
  Populate(ctrl);
  orv::lookup::TCaptionMatcher matcher;
  std::int32_t warmUp = 0;
  orv::lookup::FindEntry(matcher, ctrl.Root(), caption, className, orv::lookup::kRefActionsAnyUse,
                         false, warmUp);
  const std::size_t compiled = matcher.Matcher().Cache().Compilations();
  for (auto _ : state) {
    std::int32_t priority = 0;
    benchmark::DoNotOptimize(orv::lookup::FindEntry(matcher, ctrl.Root(), caption, className,
                                                    orv::lookup::kRefActionsAnyUse, false, priority));
  }
  // Every pattern is compiled in the warm-up lookup and never again.
  if (matcher.Matcher().Cache().Compilations() != compiled) state.SkipWithError("patterns recompiled");
}

BENCHMARK_CAPTURE(Lookup, fits_nothing_ascii, "Untitled - Some Other Program 2024", "SomeOtherClass")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lookup, fits_nothing_japanese, "新しいドキュメント - 関係のないプログラム", "OtherClass")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
