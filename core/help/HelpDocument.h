// The programs' help document: a UTF-8 text file of topics. A topic starts with a heading
// line "== 10089 キャプション" (context number, then title) or "== タイトル" (a topic
// without a context number); "=== ..." is a sub-topic of the topic before it. The lines up
// to the next heading are the topic's text. Lines starting with "//" are notes for the
// writer and are left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv::help {

struct HelpTopic {
  unsigned context = 0;  // 0: reached from the contents only
  int level = 0;         // 0 topic, 1 sub-topic
  std::string title;     // UTF-8
  std::string text;      // UTF-8, lines joined with "\n", no blank lines at either end
};

class HelpDocument {
 public:
  // Reads the document; a line that looks like a heading but has no title is kept as text.
  static HelpDocument Parse(std::string_view text);

  const std::vector<HelpTopic>& Topics() const { return topics_; }

  // The index of the topic with that context number, or -1.
  int FindContext(unsigned context) const;

  // Indexes of the topics whose title or text contains every word of the query (words
  // are separated by spaces; ASCII letters match in either case). An empty query finds all.
  std::vector<int> Search(std::string_view query) const;

 private:
  std::vector<HelpTopic> topics_;
};

}  // namespace orv::help
