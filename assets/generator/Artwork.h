#pragma once
// Every picture the program shows, drawn from code.

#include <string>
#include <vector>

#include "assets/Canvas.h"
#include "assets/Gif.h"

struct Artwork {
  std::string name;  // asset name, e.g. "close-pressed"; digit balls are "ball-0".."ball-9"
  bool jpeg = false;
  Picture picture;
};

// An animated picture (GIF): frames drawn in the palette's colours, each shown for delay.
struct Animation {
  std::string name;
  std::vector<Picture> frames;
  std::vector<PaletteColour> palette;
  int frameDelay = 0;  // hundredths of a second
};

std::vector<Artwork> drawAllArtwork();
std::vector<Animation> drawAllAnimations();
