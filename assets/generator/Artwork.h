#pragma once
// Every picture the program shows, drawn from code.

#include <string>
#include <vector>

#include "assets/Canvas.h"

struct Artwork {
  std::string name;  // asset name, e.g. "close-pressed"; digit balls are "ball-0".."ball-9"
  bool jpeg = false;
  Picture picture;
};

std::vector<Artwork> drawAllArtwork();
