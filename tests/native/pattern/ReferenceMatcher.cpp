/*
 * Decodes the text into character codes once, then, for each start position from 0 up to the
 * character count, works out by recursion over the pattern tree the set of every position where
 * the whole pattern can end. The first start with any end wins, and the largest end from it gives
 * the length. Start and length count characters, not bytes, and the start is reported one-based.
 */
#include "ReferenceMatcher.h"

#include <set>
#include <vector>

namespace orv::pattern::testing {
namespace {

using Positions = std::set<int>;

class Reference {
 public:
  Reference(const PatternTree& tree, std::string_view text) : tree_(tree) {
    // The loop has no increment of its own, so NextChar must move pos past the character it
    // returns; each entry of chars_ is then one position.
    for (std::size_t pos = 0; pos < text.size();) chars_.push_back(NextChar(text, pos));
  }

  int Size() const { return static_cast<int>(chars_.size()); }

  // Every position where node can end when it starts at one of `from`.
  Positions Ends(const PatternNode& node, const Positions& from) const {
    Positions out;
    switch (node.Kind) {
      case NodeKind::Empty:
        return from;
      case NodeKind::Chars:
        // A position advances only when a character exists there and its code is in the node's
        // set, so no match can run past the end.
        for (int p : from)
          if (p < Size() && tree_.Sets[node.SetIndex].Contains(chars_[p])) out.insert(p + 1);
        return out;
      case NodeKind::BeginText:
        return from.count(0) ? Positions{0} : Positions{};
      case NodeKind::EndText:
        return from.count(Size()) ? Positions{Size()} : Positions{};
      case NodeKind::Concat: {
        Positions at = from;
        for (const PatternNode& child : node.Children) at = Ends(child, at);
        return at;
      }
      case NodeKind::Alternate:
        for (const PatternNode& child : node.Children) {
          Positions part = Ends(child, from);
          out.insert(part.begin(), part.end());
        }
        return out;
      case NodeKind::Optional:
        out = Ends(node.Children.front(), from);
        out.insert(from.begin(), from.end());
        return out;
      case NodeKind::Star:
      case NodeKind::Plus: {
        // Star keeps the start positions as zero repetitions; Plus needs at least one pass. The
        // frontier holds only newly reached positions, so a child that matches empty adds nothing
        // and the loop ends. For child "a" over "aa" from {0}: frontier {0}, {1}, {2}, then empty;
        // Star gives {0,1,2}.
        Positions reached = node.Kind == NodeKind::Star ? from : Positions{};
        Positions frontier = from;
        while (!frontier.empty()) {
          Positions next;
          for (int p : Ends(node.Children.front(), frontier))
            if (reached.insert(p).second) next.insert(p);
          frontier = next;
        }
        return reached;
      }
    }
    return out;
  }

 private:
  const PatternTree& tree_;
  std::vector<CharCode> chars_;
};

}  // namespace

bool ReferenceFind(const PatternTree& tree, std::string_view text, MatchSpan& span) {
  Reference ref(tree, text);
  for (int start = 0; start <= ref.Size(); ++start) {
    const Positions ends = ref.Ends(tree.Root, Positions{start});
    if (!ends.empty()) {
      // One-based: a match at the first character is reported as Start 1.
      span.Start = start + 1;
      // The set is ordered, so rbegin is the longest end. For "a*" over "aab" from start 0 the
      // ends are {0,1,2}, giving Length 2.
      span.Length = *ends.rbegin() - start;
      return true;
    }
  }
  return false;
}

}  // namespace orv::pattern::testing
