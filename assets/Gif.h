#pragma once
// An animated GIF encoder for the program's own artwork: every frame the full picture,
// one palette for all, looping for ever. Each pixel takes the palette's nearest colour, so
// pictures drawn in the palette's colours come out exact.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Pictures.h"

using PaletteColour = std::array<std::uint8_t, 3>;

// frames: pictures of one size (alpha ignored); palette: 2 to 256 colours; delay between
// frames in hundredths of a second. Empty bytes when the frames or the palette are unusable.
Bytes encodeAnimatedGif(const std::vector<Picture>& frames, const std::vector<PaletteColour>& palette,
                        int delayCentiseconds);
