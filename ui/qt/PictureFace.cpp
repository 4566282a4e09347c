/*
 * Turns picture bytes into something a control can paint: a still QImage, or for GIF a QMovie
 * reading from a QBuffer over a QByteArray the face owns. set() remembers the shared pointer it
 * was given and rebuilds only when a different pointer arrives. image() returns the movie's
 * current frame when a movie exists, so empty() and paint() follow the animation.
 */
#include "ui/qt/PictureFace.h"

#include <QPainter>
#include <QWidget>

#include "platform/Pictures.h"

namespace ui::view {

QImage decodeStill(const Bytes& bytes) {
  switch (detectPictureFormat(bytes)) {
    case PictureFormat::Png:
    case PictureFormat::Jpeg: {
      std::optional<Picture> p = decodePicture(bytes);
      if (!p || p->width <= 0 || p->height <= 0) return QImage();
      // The QImage only wraps p->rgba, which is freed when p leaves scope, so copy() takes its own
      // pixels; the stride is four bytes per pixel.
      return QImage(p->rgba.data(), p->width, p->height, p->width * 4, QImage::Format_RGBA8888).copy();
    }
    case PictureFormat::Bmp:
      return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "BMP");
    case PictureFormat::Gif:
      return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "GIF");
    case PictureFormat::Unknown:
      break;
  }
  return QImage();
}

PictureFace::~PictureFace() { clear(); }

void PictureFace::clear() {
  // The movie reads through the buffer, and the buffer reads data_, so they are released in that
  // order.
  movie_.reset();
  buffer_.reset();
  data_.clear();
  image_ = QImage();
}

void PictureFace::set(const std::shared_ptr<const Bytes>& bytes, QWidget* owner) {
  // Pointer identity, not content: equal bytes in a new allocation are decoded again.
  if (bytes == bytes_) return;
  bytes_ = bytes;
  // bytes_ is kept even when decoding then fails, so the same pointer is not retried.
  clear();
  if (!bytes || bytes->empty()) return;
  if (detectPictureFormat(*bytes) == PictureFormat::Gif) {
    data_ = QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
    buffer_ = std::make_unique<QBuffer>(&data_);
    buffer_->open(QIODevice::ReadOnly);
    movie_ = std::make_unique<QMovie>(buffer_.get(), QByteArray("gif"));
    if (!movie_->isValid()) {
      clear();
      return;
    }
    if (owner) {
      QPointer<QWidget> target(owner);
      // The connection is tied to owner, and the QPointer also skips the repaint if owner is
      // already gone.
      QObject::connect(movie_.get(), &QMovie::frameChanged, owner, [target] {
        if (target) target->update();
      });
    }
    movie_->start();
    // A GIF that loads but yields no first frame is treated as undecodable and leaves the face
    // empty.
    if (movie_->currentImage().isNull()) clear();
    return;
  }
  image_ = decodeStill(*bytes);
}

bool PictureFace::empty() const { return image().isNull(); }

// A single-frame GIF is still held as a movie but does not count as animated.
bool PictureFace::animated() const { return movie_ && movie_->frameCount() > 1; }

QImage PictureFace::image() const { return movie_ ? movie_->currentImage() : image_; }

void PictureFace::paint(QPainter& painter, const QRect& box) const {
  const QImage shown = image();
  if (shown.isNull() || box.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(box, shown);
  painter.restore();
}

}  // namespace ui::view
