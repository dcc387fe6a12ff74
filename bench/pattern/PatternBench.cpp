// The caption-pattern engine against RE2, PCRE2 with its JIT and std::regex (awk grammar)
// on the same patterns and captions, in the same run. Each iteration matches one pattern
// against every caption of its set; the "per_match" counter is the time of one match.
// Before anything is timed, every engine must give the same match on every caption of
// every case (see Engines.h for where their meanings differ); the program stops if not.
// The cases are in Cases.h.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Cases.h"
#include "Engines.h"
#include "core/pattern/CompiledPattern.h"

namespace orv::bench {
namespace {

// (a|aa)*b against a run of "a" with no "b": a backtracking matcher may try every way of
// splitting the run at every start, which grows exponentially with the run's length.
// PCRE2 escapes that here only because it first looks for the "b" every match needs.
// std::regex is kept to short runs so that the benchmark ends.
constexpr const char* kPathological = "(a|aa)*b";

// Compiling a pattern and matching it once, against a caption it does not fit (so that an
// engine that builds its automata while reading pays for that too); the cache spares the
// lookup from doing it again.
const char* const kCompiled[][2] = {
    {"literal", "Editor"},
    {"alternation_dot_star", "^(無題|新規).*(メモ帳|文書)$"},
};

void SetPerMatch(benchmark::State& state, std::size_t perIteration) {
  state.counters["per_match"] = benchmark::Counter(static_cast<double>(state.iterations() * perIteration),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <class Engine>
void MatchCaptions(benchmark::State& state, const Case& c) {
  Engine engine(c.Pattern);
  int hits = 0;
  for (auto _ : state) {
    for (const std::string& caption : *c.Captions) hits += engine.Find(caption) > 0;
    benchmark::DoNotOptimize(hits);
  }
  SetPerMatch(state, c.Captions->size());
}

template <class Engine>
void Pathological(benchmark::State& state) {
  Engine engine(kPathological);
  const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
  for (auto _ : state) benchmark::DoNotOptimize(engine.Find(text));
  state.SetComplexityN(state.range(0));
}

// The same run with a "b" at its end: no shortcut rules the text out, the whole run is read
// and the match (all of it) placed.
template <class Engine>
void PathologicalMatching(benchmark::State& state) {
  Engine engine(kPathological);
  const std::string text = std::string(static_cast<std::size_t>(state.range(0)), 'a') + "b";
  for (auto _ : state) benchmark::DoNotOptimize(engine.Find(text));
  state.SetComplexityN(state.range(0));
}

template <class Engine>
void Compile(benchmark::State& state, const char* pattern) {
  const std::string p = pattern;
  for (auto _ : state) {
    Engine engine(p);
    benchmark::DoNotOptimize(engine.Find(kJapaneseCaptions[4]));
  }
}

// Ours compiles the pattern object alone, without the matcher and its cache around it.
struct OursCompileOnly {
  explicit OursCompileOnly(const std::string& p) : compiled(p) {}
  int Find(std::string_view text) {
    pattern::MatchSpan span;
    return compiled.Find(text, span) ? span.Start : 0;
  }
  pattern::CompiledPattern compiled;
};

void SetRegExpCached(benchmark::State& state) {
  pattern::TAWKStr matcher;
  const std::string a = kCompiled[1][1], b = "Editor$";
  for (auto _ : state) {
    matcher.SetRegExp(a);
    matcher.SetRegExp(b);
  }
}

template <class Engine>
bool Agrees(const char* pattern, const std::vector<std::string>& texts) {
  OursEngine ours(pattern);
  Engine peer(pattern);
  bool ok = true;
  for (const std::string& text : texts) {
    const ByteSpan want = ours.Span(text), got = peer.Span(text);
    if (!(want == got)) {
      std::fprintf(stderr, "pattern_bench: %s and %s differ on /%s/ in \"%s\": [%zu, %zu) against [%zu, %zu)\n",
                   OursEngine::kName, Engine::kName, pattern, text.c_str(), want.Begin, want.End, got.Begin,
                   got.End);
      ok = false;
    }
  }
  return ok;
}

bool AllAgree() {
  bool ok = true;
  for (const Case& c : kCases) {
    ok &= Agrees<Re2Engine>(c.Pattern, *c.Captions);
    ok &= Agrees<Pcre2JitEngine>(c.Pattern, *c.Captions);
    ok &= Agrees<StdRegexEngine>(c.Pattern, *c.Captions);
  }
  std::vector<std::string> runs;
  for (int n : {0, 1, 8, 128}) runs.push_back(std::string(n, 'a'));
  for (int n : {0, 1, 8, 128}) runs.push_back(std::string(n, 'a') + "b");
  ok &= Agrees<Re2Engine>(kPathological, runs);
  ok &= Agrees<Pcre2JitEngine>(kPathological, runs);
  return ok;
}

template <class Engine>
void RegisterMatch(const Case& c) {
  benchmark::RegisterBenchmark((std::string("match/") + c.Name + "/" + Engine::kName).c_str(), MatchCaptions<Engine>, c);
}

template <class Engine>
void RegisterPeerSet() {
  benchmark::RegisterBenchmark((std::string("pathological/") + Engine::kName).c_str(), Pathological<Engine>)
      ->Arg(8)->Arg(16)->Arg(24)->Arg(64)->Arg(128)->Complexity(benchmark::oN);
  benchmark::RegisterBenchmark((std::string("pathological_matching/") + Engine::kName).c_str(),
                               PathologicalMatching<Engine>)
      ->Arg(8)->Arg(128)->Complexity(benchmark::oN);
  for (const auto& p : kCompiled)
    benchmark::RegisterBenchmark((std::string("compile/") + p[0] + "/" + Engine::kName).c_str(), Compile<Engine>,
                                 p[1]);
}

const int kRegistered = [] {
  if (!AllAgree()) std::exit(1);
  for (const Case& c : kCases) {
    RegisterMatch<OursEngine>(c);
    RegisterMatch<Re2Engine>(c);
    RegisterMatch<Pcre2JitEngine>(c);
    RegisterMatch<StdRegexEngine>(c);
  }
  RegisterPeerSet<Re2Engine>();
  RegisterPeerSet<Pcre2JitEngine>();
  benchmark::RegisterBenchmark("pathological/ours", Pathological<OursEngine>)
      ->Arg(8)->Arg(16)->Arg(24)->Arg(64)->Arg(128)->Complexity(benchmark::oN);
  benchmark::RegisterBenchmark("pathological_matching/ours", PathologicalMatching<OursEngine>)
      ->Arg(8)->Arg(128)->Complexity(benchmark::oN);
  benchmark::RegisterBenchmark("pathological/std_regex", Pathological<StdRegexEngine>)
      ->Arg(8)->Arg(16)->Arg(20)->Arg(24)->Unit(benchmark::kMicrosecond);
  for (const auto& p : kCompiled)
    benchmark::RegisterBenchmark((std::string("compile/") + p[0] + "/ours").c_str(), Compile<OursCompileOnly>, p[1]);
  benchmark::RegisterBenchmark("compile/set_regexp_cached_pair/ours", SetRegExpCached);
  return 0;
}();

}  // namespace
}  // namespace orv::bench
