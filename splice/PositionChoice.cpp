/*
 * Turns the splice window's 36 position-list items into position choices and relates two choices
 * to each other. decodePositionItem finds an item's group through the header indices in
 * kHeaderItem. relativePlaces asks positionSet for both sets and ranks the smaller set's positions
 * inside the larger one, which is what SpliceEngine spreads a condition by.
 */
#include "splice/PositionChoice.h"

#include "plan/PlayCode.h"

namespace {

// The first item of each star count's group is its header.
constexpr std::array<int, 5> kHeaderItem = {0, 6, 17, 28, 34};

}  // namespace

const std::array<Text, kPositionItemCount>& positionItems() {
  static const std::array<Text, kPositionItemCount> items = {
      "★一星★"_gbk, "万位"_gbk,     "千位"_gbk,     "百位"_gbk,     "十位"_gbk,     "个位"_gbk,
      "★二星★"_gbk, "前二"_gbk,     "万百"_gbk,     "万十"_gbk,     "万个"_gbk,     "千百"_gbk,
      "千十"_gbk,     "千个"_gbk,     "百十"_gbk,     "百个"_gbk,     "后二"_gbk,     "★三星★"_gbk,
      "前三"_gbk,     "万千十"_gbk,   "万千个"_gbk,   "万百十"_gbk,   "万百个"_gbk,   "万十个"_gbk,
      "千百十"_gbk,   "千百个"_gbk,   "千十个"_gbk,   "后三"_gbk,     "★四星★"_gbk, "前四"_gbk,
      "万千百个"_gbk, "万千十个"_gbk, "万百十个"_gbk, "后四"_gbk,     "★五星★"_gbk, "五星"_gbk,
  };
  return items;
}

std::optional<DecodedItem> decodePositionItem(int item) {
  if (item < 0 || item >= kPositionItemCount) return std::nullopt;
  // Scanning from the last header down finds the highest header not past the item: item 8 passes
  // 34, 28 and 17, stops at 6, and gives two stars with index 2.
  for (int stars = 5; stars >= 1; --stars) {
    const int header = kHeaderItem[static_cast<std::size_t>(stars - 1)];
    if (item < header) continue;
    if (item == header) return DecodedItem{{stars, 1}, header + 1};
    return DecodedItem{{stars, item - header}, item};
  }
  return std::nullopt;
}

std::optional<RelativePlaces> relativePlaces(PositionChoice condition, PositionChoice target) {
  const PositionSet inner = positionSet(condition.stars, condition.index);
  const PositionSet outer = positionSet(target.stars, target.index);
  if (inner.count == 0 || inner.count >= outer.count) return std::nullopt;
  RelativePlaces out;
  for (int i = 0; i < inner.count; ++i) {
    int rank = 0;
    for (int j = 0; j < outer.count; ++j) {
      // The last match wins; with no match the condition does not lie in the target.
      if (outer.positions[static_cast<std::size_t>(j)] == inner.positions[static_cast<std::size_t>(i)]) rank = j + 1;
    }
    if (rank == 0) return std::nullopt;
    out.places[static_cast<std::size_t>(out.count++)] = rank;
  }
  return out;
}
