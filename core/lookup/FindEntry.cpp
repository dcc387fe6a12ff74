#include "core/lookup/FindEntry.h"

namespace orv::lookup {

using settings::TEstablishGroupInfo;
using settings::TEstablishWindowInfo;

namespace {

struct Query {
  TCaptionMatcher& Matcher;
  std::string_view Caption;
  std::string_view ClassName;
  RefActionSet RefActions;
  bool NeedCaption;
};

// The entry's score for the window, or -1 when it does not fit. `mustExceed` lets the
// costly pattern match be skipped when even a fit could not beat the best so far; the
// result is the same, since such an entry would not be taken either way.
std::int32_t Score(const TEstablishWindowInfo& entry, const Query& q, std::int32_t mustExceed) {
  std::int32_t score = 0;
  if (!entry.ClassName.empty()) {
    if (entry.ClassName != q.ClassName) return -1;
    score += kScoreClass;
  }
  if (entry.Caption.empty()) return score;
  if (entry.Options & settings::kOptionRegExp) {
    if (score + kScorePattern <= mustExceed) return -1;
    if (!q.Matcher.Fits(entry.Caption, q.Caption)) return -1;
    return score + kScorePattern;
  }
  if (entry.Caption != q.Caption) return -1;
  return score + kScoreCaption;
}

TEstablishWindowInfo* Search(const TEstablishGroupInfo& group, const Query& q, std::int32_t& priority) {
  TEstablishWindowInfo* result = nullptr;
  for (int i = 0; i < group.EntryCount(); ++i) {
    TEstablishWindowInfo& entry = *group.Entries(i);
    if (entry.RefAction > 7 || !(q.RefActions & RefActionBit(entry.RefAction))) continue;
    if (q.NeedCaption && entry.Caption.empty()) continue;
    const std::int32_t score = Score(entry, q, priority);
    if (score > priority) {
      priority = score;
      result = &entry;
      if (priority == kScoreExact) return result;
    }
  }
  for (int i = 0; i < group.GroupCount(); ++i) {
    // The sub-group starts from the best score so far, so it only answers with a better one.
    if (TEstablishWindowInfo* found = Search(*group.Groups(i), q, priority)) result = found;
    if (priority == kScoreExact) return result;
  }
  return result;
}

}  // namespace

TEstablishWindowInfo* FindEntry(TCaptionMatcher& matcher, const TEstablishGroupInfo& group,
                                std::string_view caption, std::string_view className,
                                RefActionSet refActions, bool needCaption, std::int32_t& priority) {
  return Search(group, Query{matcher, caption, className, refActions, needCaption}, priority);
}

TEstablishWindowInfo* FindEntry(const TEstablishGroupInfo& group, std::string_view caption,
                                std::string_view className, RefActionSet refActions,
                                bool needCaption, std::int32_t& priority) {
  return FindEntry(SharedCaptionMatcher(), group, caption, className, refActions, needCaption,
                   priority);
}

}  // namespace orv::lookup
