// The compact list of texts behind the list boxes and the grid: every change keeps each text as
// it was given, also when texts are replaced by longer and shorter ones, removed in bulk and the
// buffer is compacted, or a text of the list itself is written into it.

#include "common/text_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TEST(TextList, KeepsEveryTextThroughChanges) {
  common::TextList list = common::TextList::from({"alpha", "", "gamma"});
  list.push_back("delta");
  list.insert(0, "zero");
  list.set(1, "al");                      // shorter: in place
  list.set(2, "now a much longer text");  // longer: moved to the end of the buffer
  list.set(3, list[4]);                   // a view of the list's own text
  list.erase(4);
  EXPECT_EQ(list.strings(), (Texts{"zero", "al", "now a much longer text", "delta"}));
  EXPECT_EQ(list.find("delta"), 3);
  EXPECT_EQ(list.find("missing"), -1);
  EXPECT_EQ(list.bytes(), std::string("zeroalnow a much longer textdelta").size());

  list.reorder({3, 1, 0, 2});
  EXPECT_EQ(list.strings(), (Texts{"delta", "al", "zero", "now a much longer text"}));
  list.resize(6);
  EXPECT_EQ(list.strings(), (Texts{"delta", "al", "zero", "now a much longer text", "", ""}));
  list.eraseFlagged({true, false, true});
  EXPECT_EQ(list.strings(), (Texts{"al", "now a much longer text", "", ""}));
  EXPECT_TRUE(list == common::TextList::from({"al", "now a much longer text", "", ""}));
  EXPECT_FALSE(list == common::TextList::from({"al"}));
  list.clear();
  EXPECT_TRUE(list.empty());
}

TEST(TextList, ManyReplacementsCompactTheBufferAndKeepTheTexts) {
  common::TextList list;
  Texts expected;
  for (int i = 0; i < 1000; ++i) {
    list.push_back(std::to_string(i));
    expected.push_back(std::to_string(i));
  }
  for (int round = 0; round < 20; ++round) {
    for (std::size_t i = 0; i < expected.size(); i += 3) {
      expected[i] = std::string(static_cast<std::size_t>(round % 7) * 5, 'x') + std::to_string(i);
      list.set(i, expected[i]);
    }
  }
  EXPECT_EQ(list.strings(), expected);
  EXPECT_LE(list.bytes(), 2 * 1000 * 40u);
  list.shrinkToFit();
  EXPECT_EQ(list.strings(), expected);
}

}  // namespace
