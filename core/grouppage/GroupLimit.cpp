/*
 * Finds the groups a save would drop and words the warning about them. A depth-first walk builds
 * each group's backslash-joined path. It records any group whose GroupNo is negative, with its
 * subtree's entry count, and does not descend into it. The text joins the recorded lines through
 * store::ShownLines.
 */
#include "core/grouppage/GroupLimit.h"

#include "core/grouppage/GroupTreeOps.h"
#include "core/store/StoreProblem.h"

namespace orv::grouppage {

namespace {

void Collect(const settings::TEstablishGroupInfo& group, const std::string& parentPath,
             std::vector<LeftOutGroup>& out) {
  for (int i = 0; i < group.GroupCount(); ++i) {
    const settings::TEstablishGroupInfo& child = *group.Groups(i);
    // Top-level groups get their bare name, deeper ones their parents' names first, e.g. "A\B".
    const std::string path = parentPath.empty() ? child.Name : parentPath + "\\" + child.Name;
    // The numberless group's sub-groups are not listed separately; CountEntries includes their
    // entries in its count.
    if (child.GroupNo() < 0) out.push_back({path, CountEntries(child)});
    else Collect(child, path, out);
  }
}

}  // namespace

std::vector<LeftOutGroup> GroupsLeftOut(const settings::TEstablishGroupInfo& root) {
  std::vector<LeftOutGroup> out;
  Collect(root, "", out);
  return out;
}

std::string GroupsLeftOutText(const std::vector<LeftOutGroup>& groups) {
  std::vector<std::string> lines;
  for (const LeftOutGroup& g : groups)
    lines.push_back("  " + g.path + " (ｴﾝﾄﾘ " + std::to_string(g.entries) + " 件)");
  return "ｸﾞﾙｰﾌﾟが32を超えているため、次のｸﾞﾙｰﾌﾟはｻﾌﾞｸﾞﾙｰﾌﾟとｴﾝﾄﾘごと保存されません。\r\n\r\n" +
         store::ShownLines(lines, "\r\n") +
         "\r\nこのまま保存しますか？ (ｷｬﾝｾﾙで保存せずに戻ります)";
}

}  // namespace orv::grouppage
