/*
 * Compiles a pattern tree into a Thompson automaton from the end backwards: each node is compiled
 * already knowing the state it continues into, so it can return its own entry state. The only
 * exception is a loop, whose Split is patched after its body exists. Direction decides whether a
 * concatenation's children are laid out first-to-last or last-to-first, and whether ^ and $ map to
 * their own assertions or to each other's.
 */
#include "core/pattern/Nfa.h"

namespace orv::pattern {
namespace {

class Builder {
 public:
  explicit Builder(Direction direction) : backward_(direction == Direction::Backward) {}

  Nfa Build(const PatternNode& root) {
    // The match state goes in first, at index 0, so the root has somewhere to continue to. A
    // default NfaState has kind Match.
    const int match = Add(NfaState{});
    nfa_.Start = Compile(root, match);
    return std::move(nfa_);
  }

 private:
  int Add(NfaState s) {
    nfa_.States.push_back(s);
    return static_cast<int>(nfa_.States.size()) - 1;
  }

  // Compiles node so that it continues with state `next`; returns the node's entry state.
  int Compile(const PatternNode& node, int next) {
    using K = NfaState::Kind;
    switch (node.Kind) {
      case NodeKind::Empty:
        return next;
      case NodeKind::Chars:
        return Add(NfaState{K::Chars, node.SetIndex, next, -1});
      case NodeKind::BeginText:
        return Add(NfaState{backward_ ? K::EndText : K::BeginText, -1, next, -1});
      case NodeKind::EndText:
        return Add(NfaState{backward_ ? K::BeginText : K::EndText, -1, next, -1});
      case NodeKind::Concat:
        if (backward_) {
          // Reading backward, the first child must lie nearest the match. Compiling children in
          // order achieves this: for "ab", a continues into the match and b into a.
          for (const PatternNode& child : node.Children) next = Compile(child, next);
        } else {
          for (auto it = node.Children.rbegin(); it != node.Children.rend(); ++it)
            next = Compile(*it, next);
        }
        return next;
      case NodeKind::Alternate: {
        // For "a|b|c" this gives Split(a, Split(b, c)): the last branch is the innermost, and each
        // earlier branch is tried through Out first.
        int entry = Compile(node.Children.back(), next);
        for (auto it = node.Children.rbegin() + 1; it != node.Children.rend(); ++it)
          entry = Add(NfaState{K::Split, -1, Compile(*it, next), entry});
        return entry;
      }
      case NodeKind::Star: {
        // The Split must exist before the body so the body can loop back to it. It is held by
        // index because compiling the body reallocates States.
        const int loop = Add(NfaState{K::Split, -1, -1, next});
        const int body = Compile(node.Children.front(), loop);  // may grow States
        nfa_.States[loop].Out = body;
        return loop;
      }
      case NodeKind::Plus: {
        const int loop = Add(NfaState{K::Split, -1, -1, next});
        const int body = Compile(node.Children.front(), loop);
        nfa_.States[loop].Out = body;
        // Entering at the body makes it run once before the Split offers another pass or the way
        // out.
        return body;
      }
      case NodeKind::Optional:
        return Add(NfaState{K::Split, -1, Compile(node.Children.front(), next), next});
    }
    return next;
  }

  bool backward_;
  Nfa nfa_;
};

}  // namespace

Nfa BuildNfa(const PatternTree& tree, Direction direction) { return Builder(direction).Build(tree.Root); }

}  // namespace orv::pattern
