// The help document: its reading, its search, and that the shipped document has a topic
// for every help number the programs use.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/help/HelpDocument.h"

namespace orv::help {
namespace {

// UTF-8 whatever the execution character set of the build.
#define U8(text) reinterpret_cast<const char*>(u8##text)

TEST(HelpDocument, HeadingsNumbersLevelsAndText) {
  HelpDocument doc = HelpDocument::Parse(
      "\xEF\xBB\xBF// a note for the writer\r\n"
      "text before any heading is dropped\n"
      "== 10000 Welcome\r\n"
      "\n"
      "First line.\r\n"
      "// another note\n"
      "  Indented line.\n"
      "\n"
      "=== Sub topic\n"
      "Sub text.\n"
      "== 12ab Title with a number-like word\n"
      "==    \n"
      "== 10089\n");
  ASSERT_EQ(doc.Topics().size(), 4u);
  EXPECT_EQ(doc.Topics()[0].context, 10000u);
  EXPECT_EQ(doc.Topics()[0].title, "Welcome");
  // "==" without a title stays text of the topic before it.
  EXPECT_EQ(doc.Topics()[0].text, "First line.\n  Indented line.");
  EXPECT_EQ(doc.Topics()[1].level, 1);
  EXPECT_EQ(doc.Topics()[1].context, 0u);
  EXPECT_EQ(doc.Topics()[1].title, "Sub topic");
  EXPECT_EQ(doc.Topics()[2].context, 0u);
  EXPECT_EQ(doc.Topics()[2].title, "12ab Title with a number-like word");
  EXPECT_EQ(doc.Topics()[3].context, 10089u);
  EXPECT_EQ(doc.Topics()[3].title, "10089");  // a number alone is the title
  EXPECT_EQ(doc.FindContext(10000), 0);
  EXPECT_EQ(doc.FindContext(4), -1);
  EXPECT_EQ(doc.FindContext(0), -1);  // 0 means "no number", never a topic
}

TEST(HelpDocument, SearchNeedsEveryWordInTitleOrText) {
  HelpDocument doc = HelpDocument::Parse(
      U8("== 1 Grid snapping\nWindows align to the grid.\n"
         "== 2 Position display\nShows the rectangle while dragging.\n"
         "== 3 スナップ\nグリッドに合わせます。\n"));
  EXPECT_EQ(doc.Search(""), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(doc.Search("  "), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(doc.Search("GRID"), (std::vector<int>{0}));
  EXPECT_EQ(doc.Search("grid rectangle"), (std::vector<int>{}));
  EXPECT_EQ(doc.Search("rectangle drag"), (std::vector<int>{1}));
  EXPECT_EQ(doc.Search(U8("グリッド")), (std::vector<int>{2}));
}

TEST(ShippedHelpDocument, HasATopicForEveryHelpNumberOfThePrograms) {
  std::ifstream in(ORV_HELP_DOCUMENT, std::ios::binary);
  ASSERT_TRUE(in) << ORV_HELP_DOCUMENT;
  std::stringstream text;
  text << in.rdbuf();
  HelpDocument doc = HelpDocument::Parse(text.str());
  // 10000: the first start's contents topic; the rest: the configurator's controls.
  std::vector<unsigned> numbers = {10000, 10107, 10110};
  for (unsigned n = 10080; n <= 10106; ++n) numbers.push_back(n);
  for (unsigned n : numbers) {
    int topic = doc.FindContext(n);
    ASSERT_GE(topic, 0) << "no topic for help number " << n;
    EXPECT_FALSE(doc.Topics()[topic].text.empty()) << n;
  }
  for (size_t i = 0; i < doc.Topics().size(); ++i) {
    unsigned n = doc.Topics()[i].context;
    if (n != 0) {
      EXPECT_EQ(doc.FindContext(n), static_cast<int>(i)) << "number used twice: " << n;
    }
  }
}

}  // namespace
}  // namespace orv::help
