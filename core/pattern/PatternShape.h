// What the form of a parsed pattern tells about its matches before any automaton runs:
// a plain word is found by a byte search, a pattern tied to the end of the text need only
// read the end, a word that every match contains rules out most texts at once.
#pragma once

#include <string>
#include <vector>

#include "core/pattern/PatternSyntax.h"

namespace orv::pattern {

struct PatternShape {
  // The pattern began with ".*" (after "^", if any) and ended tied to the end of the text;
  // the lead is taken off the tree. Every match then spans the whole text, and the rest of
  // the pattern need only match somewhere.
  bool SpansText = false;
  // Every match ends at the end of the text.
  bool EndAnchored = false;
  // The most bytes a match can take, or -1 when there is no bound.
  int MaxBytes = -1;
  // The pattern is one of Words, with "^" before it when StartAnchored and "$" after it
  // when EndAnchored: a plain word, or with an anchor a group of plain words ("(a|bc)$").
  bool IsWords = false;
  bool StartAnchored = false;
  std::vector<std::string> Words;
  // Bytes that every match contains (empty: none known); when RequiredIsPrefix, every
  // match begins with them.
  std::string Required;
  bool RequiredIsPrefix = false;
};

// Works out the shape; takes a leading ".*" off tree.Root where SpansText says so.
PatternShape AnalyseShape(PatternTree& tree);

}  // namespace orv::pattern
