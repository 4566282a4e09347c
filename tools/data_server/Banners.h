#pragma once
// The sample server's banner pictures: 829x120, drawn from code, placed by the seed.

#include <cstdint>
#include <string>

#include "platform/Text.h"

constexpr int kBannerCount = 3;

// "banner/1.png", "banner/2.jpg", "banner/3.png": one JPEG among them, as real servers mix them.
std::string bannerPath(int index);
// The encoded picture of banner index (1..kBannerCount).
Bytes drawBanner(int index, std::uint64_t seed);
