#pragma once
// The table the artwork generator writes into its generated source.

#include <cstddef>

struct AssetEntry {
  const char* name;
  const unsigned char* data;
  std::size_t size;
};

extern const AssetEntry kAssetEntries[];
extern const std::size_t kAssetEntryCount;
