#include "core/pattern/LazyDfa.h"

#include <algorithm>

namespace orv::pattern {

using Kind = NfaState::Kind;

LazyDfa::LazyDfa(const Nfa& nfa, const CharClasses& classes, Mode mode, std::size_t budgetBytes)
    : nfa_(nfa), classes_(classes), mode_(mode), classCount_(classes.Count()),
      rowLength_((classCount_ + kRowAlign - 1) / kRowAlign * kRowAlign) {
  // A state costs its table row, its set (held twice: list and key) and the bookkeeping.
  const std::size_t perState = rowLength_ * sizeof(int) + 2 * nfa.States.size() * sizeof(int) + 96;
  maxStates_ = std::max<std::size_t>(8, budgetBytes / perState);
  mark_.assign(nfa.States.size(), 0);
  FindIdleLoops();
}

int LazyDfa::BuildStart(bool atTextStart) {
  NewGeneration();
  work_.clear();
  AddClosure(nfa_.Start, atTextStart, false, work_);
  const int handle = Intern(work_, atTextStart);
  start_[atTextStart ? 1 : 0] = handle;  // after Intern, which may have reset start_
  return handle;
}

// Works out, once per pattern, which classes lead from the idle set back to itself.
void LazyDfa::FindIdleLoops() {
  keepsIdle_.assign(classCount_, 0);
  if (mode_ != Mode::Searching) return;
  std::vector<int>& idle = idleSet_;
  NewGeneration();
  AddClosure(nfa_.Start, false, false, idle);
  std::sort(idle.begin(), idle.end());
  std::vector<int> after;
  for (int cls = 0; cls < classCount_; ++cls) {
    NewGeneration();
    after.clear();
    for (int s : idle) {
      const NfaState& st = nfa_.States[s];
      if (st.kind == Kind::Chars && classes_.SetHasClass(st.Set, cls)) AddClosure(st.Out, false, false, after);
    }
    AddClosure(nfa_.Start, false, false, after);
    std::sort(after.begin(), after.end());
    keepsIdle_[cls] = after == idle ? 1 : 0;
  }
}

int LazyDfa::Build(int state, int cls) {
  const std::size_t row = (static_cast<unsigned>(state) & kRowMask) / sizeof(int);
  const std::size_t id = row / rowLength_;
  NewGeneration();
  work_.clear();
  for (int s : sets_[id]) {
    const NfaState& st = nfa_.States[s];
    if (st.kind == Kind::Chars && classes_.SetHasClass(st.Set, cls))
      AddClosure(st.Out, false, false, work_);
  }
  if (mode_ == Mode::Searching) AddClosure(nfa_.Start, false, false, work_);
  const int rebuildsBefore = rebuilds_;
  const int target = Intern(work_, false);
  if (rebuilds_ == rebuildsBefore) next_[row + cls] = target;  // else the row is gone
  return target;
}

void LazyDfa::NewGeneration() {
  if (++generation_ == 0) {
    std::fill(mark_.begin(), mark_.end(), 0);
    generation_ = 1;
  }
}

// Follows the empty moves from `from` and adds the states where they stop: the ones that
// consume a character, the match, and $ assertions that are not yet decided. States met
// before in this generation are skipped, which also ends loops of empty moves (a** and
// the like).
void LazyDfa::AddClosure(int from, bool atTextStart, bool atTextEnd, std::vector<int>& out) {
  stack_.push_back(from);
  while (!stack_.empty()) {
    const int s = stack_.back();
    stack_.pop_back();
    if (mark_[s] == generation_) continue;
    mark_[s] = generation_;
    const NfaState& st = nfa_.States[s];
    switch (st.kind) {
      case Kind::Chars:
      case Kind::Match:
        out.push_back(s);
        break;
      case Kind::Split:
        stack_.push_back(st.Out1);
        stack_.push_back(st.Out);
        break;
      case Kind::BeginText:
        if (atTextStart) stack_.push_back(st.Out);  // otherwise it can never hold again
        break;
      case Kind::EndText:
        if (atTextEnd) stack_.push_back(st.Out);
        else out.push_back(s);
        break;
    }
  }
}

int LazyDfa::Intern(std::vector<int>& set, bool atTextStart) {
  std::sort(set.begin(), set.end());
  key_.assign(1, atTextStart ? '\1' : '\0');
  key_.append(reinterpret_cast<const char*>(set.data()), set.size() * sizeof(int));
  if (auto it = index_.find(key_); it != index_.end()) return it->second;

  if (sets_.size() >= maxStates_) {
    Reset();
    ++rebuilds_;
  }

  int flags = set.empty() ? kDead : 0;
  bool pendingEnd = false;
  for (int s : set) {
    if (nfa_.States[s].kind == Kind::Match) flags |= kMatch | kMatchAtEnd;
    if (nfa_.States[s].kind == Kind::EndText) pendingEnd = true;
  }
  if (mode_ == Mode::Searching && !atTextStart && set == idleSet_) flags |= kIdle;
  if (pendingEnd && !(flags & kMatch)) {
    // Would the text ending here let the $ assertions through to the match?
    std::vector<int> atEnd;
    NewGeneration();
    for (int s : set)
      if (nfa_.States[s].kind == Kind::EndText) AddClosure(nfa_.States[s].Out, atTextStart, true, atEnd);
    for (int s : atEnd)
      if (nfa_.States[s].kind == Kind::Match) flags |= kMatchAtEnd;
  }

  const int handle = static_cast<int>(next_.size() * sizeof(int)) | flags;
  sets_.push_back(set);
  next_.resize(next_.size() + rowLength_, -1);
  index_.emplace(key_, handle);
  return handle;
}

void LazyDfa::Reset() {
  sets_.clear();
  next_.clear();
  index_.clear();
  start_[0] = start_[1] = -1;
}

}  // namespace orv::pattern
