#pragma once
// The three trend tables of TrendWindow, one per digit triple: 前三 (positions 1-3), 中三
// (2-4) and 后三 (3-5). Everything that differs between them is in their TrendGridSpec.

#include <array>
#include <atomic>
#include <string_view>

#include "app/Globals.h"

enum class TrendGrid { Front, Middle, Back };
inline constexpr std::array<TrendGrid, 3> kTrendGrids{TrendGrid::Front, TrendGrid::Middle, TrendGrid::Back};

struct TrendGridSpec {
  int p;                          // first triple position; the kill positions are p and p + 2
  std::string_view tabCaption;    // UTF-8
  std::string_view gridName;      // designed name
  std::string_view formHeader;    // column 6
  std::string_view firstKillHeader;   // column 22
  std::string_view secondKillHeader;  // column 24
  std::atomic<int> Globals::*ready;
};
const TrendGridSpec& trendGridSpec(TrendGrid grid);
