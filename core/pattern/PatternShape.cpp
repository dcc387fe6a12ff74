#include "core/pattern/PatternShape.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orv::pattern {
namespace {

// Appends the bytes of node when it stands for one fixed character that is read back from
// a text as those same bytes wherever they lie on a character boundary. A lone lead byte is
// not such a character (in a text it joins the byte after it), nor is an octal code that
// is no character at all.
bool AppendLiteralChar(const PatternTree& tree, const PatternNode& node, std::string& bytes) {
  if (node.Kind != NodeKind::Chars) return false;
  const CharSet& set = tree.Sets[node.SetIndex];
  if (set.Negated || set.Ranges.size() != 1 || set.Ranges[0].Lo != set.Ranges[0].Hi) return false;
  const CharCode c = set.Ranges[0].Lo;
  if (c < 0x100) {
    if (IsLeadByte(static_cast<unsigned char>(c))) return false;
    bytes.push_back(static_cast<char>(c));
    return true;
  }
  const auto lead = static_cast<unsigned char>(c >> 8), trail = static_cast<unsigned char>(c & 0xFF);
  if (!IsLeadByte(lead) || !IsTrailByte(trail)) return false;
  bytes.push_back(static_cast<char>(lead));
  bytes.push_back(static_cast<char>(trail));
  return true;
}

bool IsAnyChar(const PatternTree& tree, const PatternNode& node) {
  return node.Kind == NodeKind::Chars && tree.Sets[node.SetIndex].Negated && tree.Sets[node.SetIndex].Ranges.empty();
}

bool EndsAtTextEnd(const PatternNode& node) {
  switch (node.Kind) {
    case NodeKind::EndText:
      return true;
    case NodeKind::Concat:
      return EndsAtTextEnd(node.Children.back());
    case NodeKind::Alternate:
      for (const PatternNode& child : node.Children)
        if (!EndsAtTextEnd(child)) return false;
      return true;
    default:
      return false;
  }
}

int MaxBytes(const PatternTree& tree, const PatternNode& node) {
  switch (node.Kind) {
    case NodeKind::Empty:
    case NodeKind::BeginText:
    case NodeKind::EndText:
      return 0;
    case NodeKind::Chars: {
      const CharSet& set = tree.Sets[node.SetIndex];
      if (set.Negated) return 2;
      for (const CharRange& r : set.Ranges)
        if (r.Hi >= 0x100) return 2;
      return 1;
    }
    case NodeKind::Concat:
    case NodeKind::Alternate: {
      int total = 0;
      for (const PatternNode& child : node.Children) {
        const int n = MaxBytes(tree, child);
        if (n < 0) return -1;
        total = node.Kind == NodeKind::Concat ? total + n : std::max(total, n);
      }
      return total;
    }
    case NodeKind::Optional:
      return MaxBytes(tree, node.Children.front());
    default:
      return -1;  // repetitions
  }
}

// The pattern's top-level sequence, with groups that are sequences opened up (a single
// node is a sequence of one).
void AppendSequence(const PatternNode& node, std::vector<const PatternNode*>& seq) {
  if (node.Kind != NodeKind::Concat) {
    seq.push_back(&node);
    return;
  }
  for (const PatternNode& child : node.Children) AppendSequence(child, seq);
}

std::vector<const PatternNode*> Sequence(const PatternNode& root) {
  std::vector<const PatternNode*> seq;
  AppendSequence(root, seq);
  return seq;
}

// "^"? "." "*" at the front of a concatenation that goes on after them.
bool TakeLeadingAnyStar(PatternTree& tree) {
  PatternNode& root = tree.Root;
  if (root.Kind != NodeKind::Concat) return false;
  std::size_t i = root.Children[0].Kind == NodeKind::BeginText ? 1 : 0;
  if (i + 1 >= root.Children.size()) return false;
  const PatternNode& star = root.Children[i];
  if (star.Kind != NodeKind::Star || !IsAnyChar(tree, star.Children.front())) return false;
  root.Children.erase(root.Children.begin(), root.Children.begin() + static_cast<std::ptrdiff_t>(i + 1));
  if (root.Children.size() == 1) root = PatternNode(std::move(root.Children.front()));
  return true;
}

// The bytes of a sequence of fixed characters, or false.
bool AppendWord(const PatternTree& tree, const std::vector<const PatternNode*>& seq, std::size_t first,
                std::size_t last, std::string& bytes) {
  for (std::size_t i = first; i < last; ++i)
    if (!AppendLiteralChar(tree, *seq[i], bytes)) return false;
  return true;
}

void FindWords(const PatternTree& tree, PatternShape& shape) {
  const std::vector<const PatternNode*> seq = Sequence(tree.Root);
  std::size_t first = 0, last = seq.size();
  if (tree.Root.Kind == NodeKind::Empty) last = 0;
  bool start = false;
  if (first < last && seq[first]->Kind == NodeKind::BeginText) {
    start = true;
    ++first;
  }
  if (first < last && seq[last - 1]->Kind == NodeKind::EndText) --last;
  std::string bytes;
  if (AppendWord(tree, seq, first, last, bytes)) {
    shape.Words.push_back(std::move(bytes));
  } else if (last == first + 1 && seq[first]->Kind == NodeKind::Alternate && (start || shape.EndAnchored)) {
    for (const PatternNode& branch : seq[first]->Children) {
      const std::vector<const PatternNode*> words = Sequence(branch);
      std::string word;
      if (!AppendWord(tree, words, 0, words.size(), word)) {
        shape.Words.clear();
        return;
      }
      shape.Words.push_back(std::move(word));
    }
  } else {
    return;
  }
  shape.IsWords = true;
  shape.StartAnchored = start;
}

// The longest run of fixed characters in the top-level sequence, preferring the run at
// its front, which also says where a match can begin.
void FindRequired(const PatternTree& tree, PatternShape& shape) {
  std::string run;
  bool atFront = true;
  auto endRun = [&] {
    if (!run.empty() && (atFront || (!shape.RequiredIsPrefix && run.size() > shape.Required.size()))) {
      shape.Required = run;
      shape.RequiredIsPrefix = atFront;
    }
    run.clear();
    atFront = false;
  };
  const std::vector<const PatternNode*> seq = Sequence(tree.Root);
  for (std::size_t i = 0; i < seq.size(); ++i) {
    if (i == 0 && seq[i]->Kind == NodeKind::BeginText) continue;  // a match still begins with what follows
    if (!AppendLiteralChar(tree, *seq[i], run)) endRun();
  }
  endRun();
}

}  // namespace

PatternShape AnalyseShape(PatternTree& tree) {
  PatternShape shape;
  if (EndsAtTextEnd(tree.Root)) {
    PatternTree trial = tree;
    if (TakeLeadingAnyStar(trial) && EndsAtTextEnd(trial.Root)) {
      tree = std::move(trial);
      shape.SpansText = true;
    }
  }
  shape.EndAnchored = EndsAtTextEnd(tree.Root);
  shape.MaxBytes = MaxBytes(tree, tree.Root);
  FindWords(tree, shape);
  if (!shape.IsWords) FindRequired(tree, shape);
  return shape;
}

}  // namespace orv::pattern
