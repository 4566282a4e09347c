#pragma once
// The program's own pictures, drawn by assets/generator at build time and embedded.
//
// Names: "ball-0".."ball-9" (60x60 JPEG digit balls), "logo" (40x40), "logo-tool" (36x36),
// "icon-16", "icon-32", "icon-48" (window icons), "title" (150x34), "title-tool" (150x30),
// "minimise", "close" (30x30) and their "-pressed" faces, "megaphone" (50x30),
// image-button faces "button-tool", "button-plan", "button-action" (90x30) and
// "button-switch" (75x26), each with a "-pressed" face, "title-band" (1200x40) and
// "title-band-main" (1200x50), meant to be stretched, and "busy-search" (400x300), the
// scheme search's busy mark. The balls are JPEG, "busy-search" an animated GIF, the rest PNG.

#include <string_view>
#include <vector>

#include "platform/Text.h"

// The ball of a digit 0-9; any other value gives the ball of 0.
const Bytes& digitBall(int digit);
// The named picture's bytes, or empty bytes for an unknown name.
const Bytes& asset(std::string_view name);
std::vector<std::string_view> assetNames();
