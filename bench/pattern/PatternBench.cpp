// The caption-pattern engine against std::regex (awk grammar) on the same patterns and
// captions. Each iteration matches one pattern against every caption of its set; the
// "per_match" counter is the time of one match.
//
// The patterns avoid double-byte characters whose trail byte is a metacharacter of
// std::regex (0x5B-0x5E, 0x7B-0x7D: "ー" is 0x81 0x5B), which std::regex, reading bytes,
// would misread; our engine reads them as characters either way.
#include <benchmark/benchmark.h>

#include <regex>
#include <string>
#include <vector>

#include "core/pattern/AWKStr.h"

namespace {

const std::vector<std::string> kAsciiCaptions = {
    "Untitled - Editor",
    "report-2024.txt - Editor",
    "Inbox (3) - Mail - someone@example.com",
    "Calculator",
    "C:\\Windows\\System32\\cmd.exe",
    "Settings",
    "Downloads - File Manager",
    "Budget.xls - Spreadsheet [Read-Only]",
};

const std::vector<std::string> kJapaneseCaptions = {
    "無題 - メモ帳",
    "議事録.txt - メモ帳",
    "受信トレイ (3) - メール",
    "電卓",
    "新規作成 - 文書エディター",
    "設定",
    "ダウンロード - エクスプローラー",
    "予算一覧.xls - 表計算 [読み取り専用]",
};

struct Case {
  const char* Name;
  const char* Pattern;
  const std::vector<std::string>* Captions;
};

const Case kCases[] = {
    {"ascii_literal", "Editor", &kAsciiCaptions},
    {"ascii_anchored", "^Untitled - ", &kAsciiCaptions},
    {"ascii_alternation", "(Editor|Mail|Spreadsheet)$", &kAsciiCaptions},
    {"ascii_set_repeat", "\\([0-9]+\\)", &kAsciiCaptions},
    {"ascii_dot_star", "^.*\\.txt - Editor$", &kAsciiCaptions},
    {"japanese_literal", "メモ帳", &kJapaneseCaptions},
    {"japanese_anchored", "^無題", &kJapaneseCaptions},
    {"japanese_alternation", "(メモ帳|電卓|文書)$", &kJapaneseCaptions},
    {"japanese_dot_star", "^.*\\.txt - メモ帳$", &kJapaneseCaptions},
};

void Ours(benchmark::State& state, const Case& c) {
  orv::pattern::TAWKStr matcher;
  matcher.SetRegExp(c.Pattern);
  int hits = 0;
  for (auto _ : state) {
    for (const std::string& caption : *c.Captions) {
      int start, length;
      hits += matcher.Match(caption, start, length) > 0;
    }
    benchmark::DoNotOptimize(hits);
  }
  state.counters["per_match"] = benchmark::Counter(
      static_cast<double>(state.iterations() * c.Captions->size()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void StdRegex(benchmark::State& state, const Case& c) {
  const std::regex re(c.Pattern, std::regex::awk);
  int hits = 0;
  for (auto _ : state) {
    for (const std::string& caption : *c.Captions) hits += std::regex_search(caption, re);
    benchmark::DoNotOptimize(hits);
  }
  state.counters["per_match"] = benchmark::Counter(
      static_cast<double>(state.iterations() * c.Captions->size()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// (a|aa)*b against a run of "a" with no "b": a backtracking matcher tries every way of
// splitting the run, at every start, which grows exponentially with the run's length.
// std::regex is kept to short runs so that the benchmark ends.
constexpr const char* kPathological = "(a|aa)*b";

void PathologicalOurs(benchmark::State& state) {
  orv::pattern::TAWKStr matcher;
  matcher.SetRegExp(kPathological);
  const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
  for (auto _ : state) {
    int start, length;
    benchmark::DoNotOptimize(matcher.Match(text, start, length));
  }
  state.SetComplexityN(state.range(0));
}

void PathologicalStdRegex(benchmark::State& state) {
  const std::regex re(kPathological, std::regex::awk);
  const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
  for (auto _ : state) benchmark::DoNotOptimize(std::regex_search(text, re));
}

// Compiling a pattern on first use; the cache spares the lookup from doing it again.
void CompileUncached(benchmark::State& state) {
  for (auto _ : state) {
    orv::pattern::CompiledPattern compiled("^(無題|新規).*(メモ帳|文書)$");
    benchmark::DoNotOptimize(&compiled);
  }
}

void SetRegExpCached(benchmark::State& state) {
  orv::pattern::TAWKStr matcher;
  const std::string a = "^(無題|新規).*(メモ帳|文書)$", b = "Editor$";
  for (auto _ : state) {
    matcher.SetRegExp(a);
    matcher.SetRegExp(b);
  }
}

const int kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("ours/") + c.Name).c_str(), Ours, c);
    benchmark::RegisterBenchmark((std::string("std_regex/") + c.Name).c_str(), StdRegex, c);
  }
  benchmark::RegisterBenchmark("pathological/ours", PathologicalOurs)
      ->Arg(8)->Arg(16)->Arg(24)->Arg(64)->Arg(128)->Complexity(benchmark::oN);
  benchmark::RegisterBenchmark("pathological/std_regex", PathologicalStdRegex)
      ->Arg(8)->Arg(16)->Arg(20)->Arg(24)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("compile/uncached", CompileUncached);
  benchmark::RegisterBenchmark("compile/set_regexp_cached_pair", SetRegExpCached);
  return 0;
}();

}  // namespace
