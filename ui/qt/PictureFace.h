#pragma once
// A picture as a control shows it: PNG and JPEG through the platform decoders, GIF
// (animated) and BMP through Qt's readers, stretched to the box; bad bytes show nothing.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QMovie>
#include <QPointer>
#include <QRect>
#include <memory>

#include "platform/Text.h"

class QPainter;
class QWidget;

namespace ui::view {

class PictureFace {
 public:
  PictureFace() = default;
  PictureFace(const PictureFace&) = delete;
  PictureFace& operator=(const PictureFace&) = delete;
  ~PictureFace();

  // Decodes only when the bytes changed; owner is repainted on each frame of an animation.
  void set(const std::shared_ptr<const Bytes>& bytes, QWidget* owner);
  bool empty() const;
  bool animated() const;
  void paint(QPainter& painter, const QRect& box) const;
  // The still picture (the current frame of an animation).
  QImage image() const;

 private:
  void clear();

  std::shared_ptr<const Bytes> bytes_;
  QImage image_;
  QByteArray data_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QMovie> movie_;
};

// The decoded picture of some bytes, or a null image.
QImage decodeStill(const Bytes& bytes);

}  // namespace ui::view
