/*
 * Parses a help text into topics and searches them. Parse reads it line by line and skips lines
 * starting with "//". A heading line starts a topic, and later lines are appended to the latest
 * topic's body. Each body is then trimmed of newlines at both ends. FindContext looks a topic up
 * by its heading number. Search returns the topics that contain every word of a query, with ASCII
 * letter case ignored.
 */
#include "core/help/HelpDocument.h"

#include <algorithm>
#include <cctype>

namespace orv::help {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

void TrimBlankLines(std::string& text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  size_t start = text.find_first_not_of('\n');
  text.erase(0, start == std::string::npos ? text.size() : start);
}

// "== 10089 title", "=== title": fills topic and returns true for a heading.
bool ParseHeading(std::string_view line, HelpTopic* topic) {
  int level;
  // Three equals signs make a level-1 heading and two a level-0 one; both need a space after the
  // marker.
  if (line.substr(0, 4) == "=== ") {
    level = 1;
    line.remove_prefix(4);
  } else if (line.substr(0, 3) == "== ") {
    level = 0;
    line.remove_prefix(3);
  } else {
    return false;
  }
  line = Trim(line);
  unsigned context = 0;
  size_t digits = 0;
  while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) {
    context = context * 10 + static_cast<unsigned>(line[digits] - '0');
    ++digits;
  }
  // One to nine digits, alone or followed by a space, become the context. Nine digits at most
  // keeps the value within 999999999. E.g. "10089 Setup" gives context 10089 and title "Setup",
  // while "10089" alone keeps "10089" as the title.
  if (digits > 0 && digits <= 9 && digits == line.size()) {
    // A number without a title: the number is the title too.
  } else if (digits > 0 && digits <= 9 && line[digits] == ' ') {
    line = Trim(line.substr(digits));
  } else {
    // Any other start, e.g. "2nd part" (a digit followed by no space), keeps the whole text as the
    // title with context 0.
    context = 0;
  }
  // A marker with nothing after it is no heading, so Parse treats the line as body text.
  if (line.empty()) return false;
  topic->context = context;
  topic->level = level;
  topic->title = std::string(line);
  return true;
}

// Lowers ASCII A to Z only; every other byte is left as it is.
std::string Folded(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

HelpDocument HelpDocument::Parse(std::string_view text) {
  HelpDocument document;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // byte-order mark
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline takes the rest of the text.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.substr(0, 2) == "//") continue;
    HelpTopic heading;
    if (ParseHeading(line, &heading)) {
      document.topics_.push_back(std::move(heading));
    } else if (!document.topics_.empty()) {
      std::string& body = document.topics_.back().text;
      body.append(line);
      body.push_back('\n');
    }
  }
  for (HelpTopic& topic : document.topics_) TrimBlankLines(topic.text);
  return document;
}

int HelpDocument::FindContext(unsigned context) const {
  // Headings without a number carry context 0, so 0 never matches a topic.
  if (context == 0) return -1;
  for (size_t i = 0; i < topics_.size(); ++i) {
    if (topics_[i].context == context) return static_cast<int>(i);
  }
  return -1;
}

std::vector<int> HelpDocument::Search(std::string_view query) const {
  std::vector<std::string> words;
  std::string folded = Folded(query);
  size_t pos = 0;
  // Splits the query on spaces only; runs of spaces give no empty words.
  while (pos < folded.size()) {
    size_t start = folded.find_first_not_of(' ', pos);
    if (start == std::string::npos) break;
    size_t end = folded.find(' ', start);
    words.push_back(folded.substr(start, end == std::string::npos ? std::string::npos : end - start));
    pos = end == std::string::npos ? folded.size() : end;
  }
  std::vector<int> found;
  for (size_t i = 0; i < topics_.size(); ++i) {
    std::string haystack = Folded(topics_[i].title) + "\n" + Folded(topics_[i].text);
    // With no words all_of is true, so an empty or all-space query returns every topic. Otherwise
    // each word may appear anywhere in title or text, in any order.
    bool all = std::all_of(words.begin(), words.end(), [&](const std::string& word) {
      return haystack.find(word) != std::string::npos;
    });
    if (all) found.push_back(static_cast<int>(i));
  }
  return found;
}

}  // namespace orv::help
