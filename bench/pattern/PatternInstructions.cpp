// Instructions per match, for judging a change to the engine on a shared machine where
// timings wander: run under valgrind's callgrind, which counts only while this program
// has collection switched on, around 1,000 rounds over a case's captions.
//   valgrind --tool=callgrind --collect-atstart=no pattern_instructions ENGINE CASE
// ENGINE is ours, re2 or pcre2_jit; CASE a name from Cases.h, or pathological_matching
// ((a|aa)*b against 128 "a" and a "b", the benchmark's case of that name). tools/measure.sh
// runs every pair and divides the count by the number of matches.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "Cases.h"
#include "Engines.h"

namespace {

using namespace orv::bench;

constexpr int kRounds = 1000;

const std::vector<std::string> kRunWithB = {std::string(128, 'a') + "b"};
const Case kPathologicalMatching = {"pathological_matching", "(a|aa)*b", &kRunWithB};

template <class Engine>
int Count(const Case& c) {
  Engine engine(c.Pattern);
  int hits = 0;
  for (const std::string& caption : *c.Captions) hits += engine.Find(caption) > 0;  // automata built, caches warm
  CALLGRIND_TOGGLE_COLLECT;
  for (int round = 0; round < kRounds; ++round)
    for (const std::string& caption : *c.Captions) hits += engine.Find(caption) > 0;
  CALLGRIND_TOGGLE_COLLECT;
  return hits;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pattern_instructions ours|re2|pcre2_jit CASE\n");
    return 2;
  }
  std::vector<Case> cases(std::begin(kCases), std::end(kCases));
  cases.push_back(kPathologicalMatching);
  for (const Case& c : cases) {
    if (std::strcmp(c.Name, argv[2]) != 0) continue;
    int hits;
    if (std::strcmp(argv[1], OursEngine::kName) == 0) hits = Count<OursEngine>(c);
    else if (std::strcmp(argv[1], Re2Engine::kName) == 0) hits = Count<Re2Engine>(c);
    else if (std::strcmp(argv[1], Pcre2JitEngine::kName) == 0) hits = Count<Pcre2JitEngine>(c);
    else break;
    std::printf("%s %s matches=%zu hits=%d\n", argv[1], c.Name, kRounds * c.Captions->size(), hits);
    return 0;
  }
  std::fprintf(stderr, "pattern_instructions: unknown engine or case\n");
  return 2;
}
