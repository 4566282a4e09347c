/*
 * Decodes PNG and JPEG bytes into RGBA pictures and encodes pictures as PNG or JPEG, using
 * libpng's simplified API and libjpeg. decodePicture picks a decoder from the leading signature
 * bytes; GIF and BMP are recognised but not decoded. Both decoders refuse a side larger than
 * kMaxSide before pixel memory is allocated. libjpeg errors longjmp back to a setjmp in the decode
 * and encode helpers, and the JPEG output lives in a malloc'd buffer, so a failure ends in a false
 * result instead of ending the process.
 */
#include "platform/Pictures.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

namespace {

// Anything larger is not a picture this program shows, and would only cost memory.
constexpr int kMaxSide = 8192;

// Takes long so the libraries' unsigned sizes compare without narrowing; 8192 by 1 passes, while
// 8193 by 1 and 0 by 5 are refused.
bool acceptableSize(long width, long height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

bool startsWith(const Bytes& bytes, std::string_view signature) {
  return bytes.size() >= signature.size() && std::string_view(bytes).substr(0, signature.size()) == signature;
}

// Only downloads are limited in size; a picture the program makes itself needs only to be consistent.
bool wellFormed(const Picture& picture) {
  // The pixel buffer must match the sides exactly: a 2 by 3 picture needs 24 bytes, four per
  // pixel.
  return picture.width > 0 && picture.height > 0 &&
         picture.rgba.size() == static_cast<std::size_t>(picture.width) * picture.height * 4;
}

// libjpeg reports errors through this manager; it jumps back instead of ending the process.
struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  // Set by jpegWarn during decoding and read only after the decode finishes.
  bool truncated;
};

void jpegFail(j_common_ptr info) {
  // Never returns: it jumps to the setjmp in decodeJpegInto or encodeJpegInto, whichever started
  // the work.
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void jpegWarn(j_common_ptr info, int level) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  // libjpeg pads a cut-off file with grey and only warns; such a picture is broken.
  if (level < 0 && errors->base.msg_code == JWRN_JPEG_EOF) errors->truncated = true;
}

// Without this, libjpeg would print its messages on stderr.
void jpegSilent(j_common_ptr) {}

void initErrors(JpegErrors& errors) {
  jpeg_std_error(&errors.base);
  errors.base.error_exit = jpegFail;
  errors.base.emit_message = jpegWarn;
  errors.base.output_message = jpegSilent;
  errors.truncated = false;
}

// Kept free of objects with destructors, so the jump back from libjpeg skips none.
bool decodeJpegInto(const Bytes* bytes, Picture* picture) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  initErrors(errors);
  // The error manager must be attached before jpeg_create_decompress, because creation itself can
  // already report an error.
  info.err = &errors.base;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
  // Requiring an image makes a stream with no image a libjpeg error, which jumps to the setjmp
  // above.
  jpeg_read_header(&info, TRUE);
  if (!acceptableSize(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  // CMYK is read as four raw channels and converted below; every other colour space is asked for
  // directly as four-byte RGBA.
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);

  // No scaling is requested, so the output size is the size acceptableSize checked, and rgba can
  // hold each row.
  const std::size_t width = info.output_width;
  const std::size_t height = info.output_height;
  picture->width = static_cast<int>(width);
  picture->height = static_cast<int>(height);
  picture->rgba.resize(width * height * 4);
  while (info.output_scanline < info.output_height) {
    // Each scanline is decoded straight into its place: row y starts at byte y * width * 4.
    JSAMPROW row = picture->rgba.data() + static_cast<std::size_t>(info.output_scanline) * width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  if (cmyk) {
    // Adobe writes CMYK inverted; undo that, then the usual C,M,Y,K -> R,G,B.
    const bool inverted = info.saw_Adobe_marker;
    for (std::size_t i = 0; i < picture->rgba.size(); i += 4) {
      unsigned char* p = &picture->rgba[i];
      int c = p[0], m = p[1], y = p[2], k = p[3];
      if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
      }
      // Each channel is multiplied by the inverted K: a stored C = 0, K = 128 becomes c = 255, k =
      // 127, so red = 127.
      p[0] = static_cast<unsigned char>(c * k / 255);
      p[1] = static_cast<unsigned char>(m * k / 255);
      p[2] = static_cast<unsigned char>(y * k / 255);
      // JPEG has no alpha, so every pixel is opaque.
      p[3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // A cut-off file still fills the picture, but the caller receives false and drops it.
  return !errors.truncated;
}

// Compressed bytes go to a malloc'd buffer that this code alone owns, so every path out,
// including libjpeg's jump on an error, can free it.
struct JpegOutput {
  // base must stay the first member, because the callbacks cast info->dest back to JpegOutput.
  jpeg_destination_mgr base;
  unsigned char* data;
  std::size_t capacity;
  std::size_t used;
};

// libjpeg calls this when compression starts; the first buffer holds 64 KiB.
void outputStart(j_compress_ptr info) {
  auto* out = reinterpret_cast<JpegOutput*>(info->dest);
  out->capacity = 64 * 1024;
  out->data = static_cast<unsigned char*>(std::malloc(out->capacity));
  if (!out->data) {
    // error_exit jumps away, so the code after it never runs with a null buffer.
    info->err->msg_code = JERR_OUT_OF_MEMORY;
    info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
  }
  out->base.next_output_byte = out->data;
  out->base.free_in_buffer = out->capacity;
}

// libjpeg calls this only when the buffer is completely full, so writing resumes at the old end:
// 64 KiB grows to 128 KiB, with the next byte at 65536 and 65536 bytes free.
boolean outputGrow(j_compress_ptr info) {
  auto* out = reinterpret_cast<JpegOutput*>(info->dest);
  const std::size_t old = out->capacity;
  auto* grown = static_cast<unsigned char*>(std::realloc(out->data, old * 2));
  if (!grown) {
    info->err->msg_code = JERR_OUT_OF_MEMORY;
    info->err->error_exit(reinterpret_cast<j_common_ptr>(info));
  }
  out->data = grown;
  out->capacity = old * 2;
  out->base.next_output_byte = grown + old;
  out->base.free_in_buffer = old;
  return TRUE;
}

// Runs at jpeg_finish_compress, and records how many bytes the buffer really holds.
void outputEnd(j_compress_ptr info) {
  auto* out = reinterpret_cast<JpegOutput*>(info->dest);
  out->used = out->capacity - out->base.free_in_buffer;
}

bool encodeJpegInto(const Picture* picture, int quality, JpegOutput* out) {
  jpeg_compress_struct info;
  JpegErrors errors;
  initErrors(errors);
  info.err = &errors.base;
  // After a jump, out->data may already be allocated; encodeJpeg frees it on every path.
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  out->base.init_destination = outputStart;
  out->base.empty_output_buffer = outputGrow;
  out->base.term_destination = outputEnd;
  info.dest = &out->base;
  info.image_width = static_cast<JDIMENSION>(picture->width);
  info.image_height = static_cast<JDIMENSION>(picture->height);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBA;
  // jpeg_set_defaults depends on in_color_space, so it must come after that field is set.
  jpeg_set_defaults(&info);
  // TRUE limits the quantisation tables to baseline JPEG values.
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(picture->width) * 4;
  while (info.next_scanline < info.image_height) {
    // libjpeg's row type is not const, but it only reads the rows it compresses.
    JSAMPROW row = const_cast<unsigned char*>(picture->rgba.data()) + info.next_scanline * stride;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

PictureFormat detectPictureFormat(const Bytes& bytes) {
  if (startsWith(bytes, "\x89PNG\r\n\x1a\n")) return PictureFormat::Png;
  if (startsWith(bytes, "\xff\xd8\xff")) return PictureFormat::Jpeg;
  if (startsWith(bytes, "GIF8")) return PictureFormat::Gif;
  // Only two letters are checked, so any bytes that begin with "BM" count as Bmp.
  if (startsWith(bytes, "BM")) return PictureFormat::Bmp;
  return PictureFormat::Unknown;
}

std::optional<Picture> decodePng(const Bytes& bytes) {
  png_image image;
  // The simplified API requires a zeroed png_image with only its version set before reading.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // begin_read has allocated internal state, so each early return must free it.
  if (!acceptableSize(image.width, image.height)) {
    png_image_free(&image);
    return std::nullopt;
  }
  // The format is set after the header is read, so libpng converts any colour type to 8-bit RGBA.
  image.format = PNG_FORMAT_RGBA;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  // Row stride 0 means packed rows of width * 4 bytes; there is no background colour and no
  // colormap.
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return picture;
}

std::optional<Picture> decodeJpeg(const Bytes& bytes) {
  // Empty input is refused before libjpeg ever sees it.
  if (bytes.empty()) return std::nullopt;
  Picture picture;
  // On failure the partly filled picture is discarded.
  if (!decodeJpegInto(&bytes, &picture)) return std::nullopt;
  return picture;
}

std::optional<Picture> decodePicture(const Bytes& bytes) {
  switch (detectPictureFormat(bytes)) {
    case PictureFormat::Png:
      return decodePng(bytes);
    case PictureFormat::Jpeg:
      return decodeJpeg(bytes);
    default:
      return std::nullopt;
  }
}

Bytes encodePng(const Picture& picture) {
  if (!wellFormed(picture)) return {};
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // The first call only measures.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.rgba.data(), 0, nullptr)) return {};
  Bytes out(size, '\0');
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.rgba.data(), 0, nullptr)) return {};
  // The second call stores the exact encoded size in size, so the buffer is trimmed to that
  // length.
  out.resize(size);
  return out;
}

Bytes encodeJpeg(const Picture& picture, int quality) {
  if (!wellFormed(picture)) return {};
  // Out-of-range quality is clamped: 0 becomes 1 and 150 becomes 100.
  if (quality < 1) quality = 1;
  if (quality > 100) quality = 100;
  // Value-initialised, so data is null when compression fails before outputStart runs, and freeing
  // it then does nothing.
  JpegOutput output{};
  const bool ok = encodeJpegInto(&picture, quality, &output);
  Bytes out;
  // Only the bytes libjpeg wrote are copied, not the unused rest of the grown buffer.
  if (ok) out.assign(reinterpret_cast<const char*>(output.data), output.used);
  std::free(output.data);
  return out;
}
