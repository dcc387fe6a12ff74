// A slow, obviously right matcher over the parsed pattern: for each start position in turn
// it computes every position where the pattern can end. The tests compare the automata
// against it on many generated patterns and texts.
#pragma once

#include <string_view>

#include "core/pattern/CompiledPattern.h"
#include "core/pattern/PatternSyntax.h"

namespace orv::pattern::testing {

bool ReferenceFind(const PatternTree& tree, std::string_view text, MatchSpan& span);

}  // namespace orv::pattern::testing
