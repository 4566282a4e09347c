/*
 * Looks up embedded pictures by name. The generated table is copied once, on first use, into a
 * sorted map. Lookups return references into that map, or into one shared empty value when a name
 * is missing.
 */
#include "assets/Assets.h"

#include <map>
#include <string>

#include "assets/AssetTable.h"

namespace {

const std::map<std::string, Bytes, std::less<>>& table() {
  static const auto* entries = [] {
    auto* map = new std::map<std::string, Bytes, std::less<>>;
    for (std::size_t i = 0; i < kAssetEntryCount; ++i) {
      const AssetEntry& e = kAssetEntries[i];
      (*map)[e.name] = Bytes(reinterpret_cast<const char*>(e.data), e.size);
    }
    return map;
  }();
  return *entries;
}

}  // namespace

const Bytes& asset(std::string_view name) {
  static const Bytes none;
  const auto& t = table();
  const auto it = t.find(name);
  return it == t.end() ? none : it->second;
}

// An out-of-range digit falls back to 0, so both -3 and 12 return the bytes named "ball-0".
const Bytes& digitBall(int digit) {
  if (digit < 0 || digit > 9) digit = 0;
  return asset("ball-" + std::to_string(digit));
}

std::vector<std::string_view> assetNames() {
  std::vector<std::string_view> names;
  for (const auto& [name, bytes] : table()) names.push_back(name);
  return names;
}
