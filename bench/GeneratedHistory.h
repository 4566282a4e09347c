#pragma once
// A reproducible history of five-digit draws for the benchmarks that replay one.

#include <cstdint>
#include <string>

#include "platform/List.h"
#include "platform/Text.h"

inline List<Text> generatedHistory(int draws) {
  List<Text> history;
  std::uint32_t state = 20261214;
  for (int i = 0; i < draws; ++i) {
    std::string draw;
    for (int k = 0; k < 5; ++k) {
      state = state * 1664525u + 1013904223u;
      draw.push_back(static_cast<char>('0' + (state >> 16) % 10));
    }
    history.append(Text::fromBytes(std::move(draw)));
  }
  return history;
}
