/*
 * Writes animated GIFs. A header, a 256-entry global colour table and a looping extension come
 * first. Then each frame's pixels are mapped to their nearest palette index, memoised per colour.
 * compress turns those indexes into LZW codes, and CodeWriter packs them into length-prefixed byte
 * sub-blocks. Unusable input yields empty bytes rather than a partial file.
 */
#include "assets/Gif.h"

#include <unordered_map>

namespace {

// Little-endian, as the GIF header fields are stored; only the low 16 bits are kept.
void put16(Bytes& out, int v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// Variable-width LZW codes packed low bit first, in sub-blocks of at most 255 bytes.
class CodeWriter {
 public:
  explicit CodeWriter(Bytes& out) : out_(out) {}
  void write(int code, int width) {
    // A new code goes above the pending bits, so codes leave low bit first. count_ is below 8
    // after each call, so 12-bit codes fit in 32 bits.
    bits_ |= static_cast<std::uint32_t>(code) << count_;
    count_ += width;
    while (count_ >= 8) {
      block_.push_back(static_cast<char>(bits_ & 0xFF));
      bits_ >>= 8;
      count_ -= 8;
      // Each sub-block is led by its length byte, so a block is emitted as soon as it reaches 255
      // bytes.
      if (block_.size() == 255) flushBlock();
    }
  }
  void finish() {
    // Leftover bits go out zero-padded in one last byte, and the zero byte after the blocks ends
    // the image data.
    if (count_ > 0) block_.push_back(static_cast<char>(bits_ & 0xFF));
    bits_ = 0;
    count_ = 0;
    flushBlock();
    out_.push_back('\0');
  }

 private:
  void flushBlock() {
    if (block_.empty()) return;
    out_.push_back(static_cast<char>(block_.size()));
    out_ += block_;
    block_.clear();
  }
  Bytes& out_;
  Bytes block_;
  std::uint32_t bits_ = 0;
  int count_ = 0;
};

void compress(const std::vector<std::uint8_t>& indexes, Bytes& out) {
  constexpr int kMinCodeSize = 8;
  constexpr int kClear = 1 << kMinCodeSize, kEnd = kClear + 1, kMaxCode = 4095;
  // With a minimum code size of 8, codes 256 and 257 are clear and end. New strings therefore
  // start at 258, and codes begin 9 bits wide.
  out.push_back(static_cast<char>(kMinCodeSize));
  CodeWriter writer(out);
  std::unordered_map<std::uint32_t, int> table;  // (prefix code << 8 | byte) -> code
  int width = kMinCodeSize + 1;
  int next = kEnd + 1;
  writer.write(kClear, width);
  int prefix = -1;
  for (std::uint8_t index : indexes) {
    // The first index only starts the current string.
    if (prefix < 0) {
      prefix = index;
      continue;
    }
    // A string is keyed by its prefix's code joined with the next index, so code 258 followed by
    // index 5 becomes the key 258 << 8 | 5.
    const std::uint32_t key = static_cast<std::uint32_t>(prefix) << 8 | index;
    const auto found = table.find(key);
    if (found != table.end()) {
      prefix = found->second;
      continue;
    }
    writer.write(prefix, width);
    table.emplace(key, next);
    // The decoder, one entry behind, widens its codes when this code no longer fits.
    if (next == (1 << width) && width < 12) ++width;
    // After code 4095 is used, a clear code resets the table and the width so the decoder starts
    // again in step.
    if (++next > kMaxCode) {
      writer.write(kClear, width);
      table.clear();
      width = kMinCodeSize + 1;
      next = kEnd + 1;
    }
    prefix = index;
  }
  // The pending string is flushed before the end code; an empty frame writes only the clear and
  // end codes.
  if (prefix >= 0) writer.write(prefix, width);
  writer.write(kEnd, width);
  writer.finish();
}

}  // namespace

Bytes encodeAnimatedGif(const std::vector<Picture>& frames, const std::vector<PaletteColour>& palette,
                        int delayCentiseconds) {
  // The palette must have 2 to 256 colours, and every frame must match the first frame's size with
  // exactly four bytes per pixel.
  if (frames.empty() || palette.size() < 2 || palette.size() > 256) return Bytes();
  const int width = frames.front().width, height = frames.front().height;
  if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return Bytes();
  for (const Picture& f : frames) {
    if (f.width != width || f.height != height || f.rgba.size() != static_cast<std::size_t>(width) * height * 4) {
      return Bytes();
    }
  }

  Bytes out = "GIF89a";
  put16(out, width);
  put16(out, height);
  out.push_back(static_cast<char>(0xF7));  // a global table of 256 colours
  out.push_back('\0');                     // background colour index
  out.push_back('\0');                     // no aspect ratio
  for (std::size_t i = 0; i < 256; ++i) {
    // A palette shorter than 256 colours repeats its last colour to fill the table the header
    // declares.
    const PaletteColour c = i < palette.size() ? palette[i] : palette.back();
    for (std::uint8_t v : c) out.push_back(static_cast<char>(v));
  }
  // Loop for ever.
  out += Bytes("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

  std::unordered_map<std::uint32_t, std::uint8_t> nearest;
  // Finds the nearest colour by squared RGB distance, keeping the first index on ties. Results are
  // memoised across all frames, with red held in the low byte of the key.
  const auto indexOf = [&](std::uint32_t rgb) {
    const auto known = nearest.find(rgb);
    if (known != nearest.end()) return known->second;
    const int r = static_cast<int>(rgb & 0xFF), g = static_cast<int>((rgb >> 8) & 0xFF), b = static_cast<int>(rgb >> 16);
    std::size_t best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
      const int dr = r - palette[i][0], dg = g - palette[i][1], db = b - palette[i][2];
      const int distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    return nearest[rgb] = static_cast<std::uint8_t>(best);
  };

  // One index buffer is reused for every frame, since all frames share one size.
  std::vector<std::uint8_t> indexes(static_cast<std::size_t>(width) * height);
  for (const Picture& f : frames) {
    // Graphic control: each frame replaces the last one whole, after the delay.
    out += Bytes("\x21\xF9\x04\x04", 4);
    put16(out, delayCentiseconds);
    out.push_back('\0');
    out.push_back('\0');
    // An image descriptor covering the whole screen from (0,0) with no local colour table.
    out.push_back(',');
    put16(out, 0);
    put16(out, 0);
    put16(out, width);
    put16(out, height);
    out.push_back('\0');
    for (std::size_t p = 0; p < indexes.size(); ++p) {
      const std::uint8_t* px = &f.rgba[p * 4];
      indexes[p] = indexOf(static_cast<std::uint32_t>(px[0]) | static_cast<std::uint32_t>(px[1]) << 8 |
                           static_cast<std::uint32_t>(px[2]) << 16);
    }
    compress(indexes, out);
  }
  // The trailer byte ends the file.
  out.push_back(';');
  return out;
}
