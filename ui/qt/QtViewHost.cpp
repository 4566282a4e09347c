// The Qt view host: QApplication on the process's main thread, the program on a thread
// of its own. The view only reads snapshots and posts actions; the program reaches the
// view through the change listener and the services, which queue work onto this thread
// and (for services) wait for its answer. The view never waits for the program.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "ui/Model.h"
#include "ui/qt/Look.h"
#include "ui/qt/WindowView.h"

namespace ui::view {

namespace {

// Lives on the view thread; owns the window views.
class ViewThread : public QObject {
 public:
  ViewThread() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { syncNow(); });
    sinceSync_.start();
  }

  // At most one sync per frame however often the model changes.
  void scheduleSync() {
    if (timer_.isActive()) return;
    timer_.start(static_cast<int>(std::max<qint64>(0, kFrameMs - sinceSync_.elapsed())));
  }

  void syncNow() {
    timer_.stop();
    const model::Changes changes = model::takeChanges();
    sinceSync_.restart();
    std::vector<ControlRef> due = changes.changedWindows;
    if (changes.windowListChanged || first_) {
      first_ = false;
      const std::vector<ControlRef> open = model::windows();
      for (auto it = views_.begin(); it != views_.end();) {
        const bool stillOpen = std::find(open.begin(), open.end(), ControlRef{it->first}) != open.end();
        it = stillOpen ? std::next(it) : views_.erase(it);
      }
      for (ControlRef w : open) {
        if (!views_.count(w.id)) due.push_back(w);
      }
    }
    for (ControlRef w : due) {
      std::optional<model::WindowSnapshot> snapshot = model::snapshot(w);
      if (!snapshot) {
        views_.erase(w.id);
        continue;
      }
      auto& view = views_[w.id];
      if (!view) view = std::make_unique<WindowView>(w);
      view->apply(*snapshot);
    }
  }

  bool screenshot(ControlRef window, const std::string& path) {
    syncNow();
    auto it = views_.find(window.id);
    if (it == views_.end() || !it->second->topLevel()) return false;
    return it->second->topLevel()->grab().save(QString::fromStdString(path), "PNG");
  }

  void closeAll() { views_.clear(); }

 private:
  static constexpr qint64 kFrameMs = 15;
  QTimer timer_;
  QElapsedTimer sinceSync_;
  bool first_ = true;
  std::map<std::uint64_t, std::unique_ptr<WindowView>> views_;
};

bool offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

class QtViewHost : public model::ViewHost {
 public:
  QtViewHost(int& argc, char** argv, const std::string& platform) {
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setFont(defaultFont());
    QApplication::setQuitOnLastWindowClosed(false);
    view_ = std::make_unique<ViewThread>();
  }

  ~QtViewHost() override {
    stopServing();
    view_.reset();
    app_.reset();
  }

  int run(std::function<int()> programThread) override {
    const bool hosting = model::viewHost() == nullptr;
    if (hosting) model::setViewHost(this);
    {
      std::lock_guard<std::mutex> hold(mutex_);
      live_ = view_.get();
    }
    model::setChangeListener([this] {
      std::lock_guard<std::mutex> hold(mutex_);
      if (live_) QMetaObject::invokeMethod(live_, [v = live_] { v->scheduleSync(); }, Qt::QueuedConnection);
    });
    model::setServices(services());
    QMetaObject::invokeMethod(view_.get(), [v = view_.get()] { v->syncNow(); }, Qt::QueuedConnection);

    std::atomic<int> result{0};
    std::thread program([&] {
      result = programThread();
      QMetaObject::invokeMethod(app_.get(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    QApplication::exec();
    stopServing();
    program.join();
    view_->closeAll();
    if (hosting) model::setViewHost(nullptr);
    return result;
  }

  bool screenshot(ControlRef window, const std::string& pngPath) override {
    return onViewThread<bool>([&] { return view_->screenshot(window, pngPath); }).value_or(false);
  }

 private:
  // Runs f on the view thread and waits for it; nothing when the view has stopped.
  template <class R>
  std::optional<R> onViewThread(std::function<R()> f) {
    if (QThread::currentThread() == app_->thread()) return f();
    auto promise = std::make_shared<std::promise<R>>();
    std::future<R> answer = promise->get_future();
    {
      std::lock_guard<std::mutex> hold(mutex_);
      if (!live_) return std::nullopt;
      QMetaObject::invokeMethod(
          live_, [promise, f = std::move(f)] { promise->set_value(f()); }, Qt::QueuedConnection);
    }
    promise.reset();  // a dropped request breaks the promise instead of hanging the asker
    try {
      return answer.get();
    } catch (const std::future_error&) {
      return std::nullopt;
    }
  }

  void stopServing() {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      live_ = nullptr;
    }
    model::setChangeListener(nullptr);
    model::setServices(model::Services{});
  }

  model::Services services() {
    model::Services s;
    s.messageBox = [this](const Text& text, const Text& title) {
      onViewThread<bool>([&] {
        // Nobody can press OK on the offscreen platform; the box is recorded by the model.
        if (offscreen()) return true;
        QMessageBox box(QMessageBox::NoIcon, qs(title), qsLines(text), QMessageBox::Ok, QApplication::activeWindow());
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        return true;
      });
    };
    s.setClipboard = [this](const Text& text) {
      return onViewThread<bool>([&] {
               QGuiApplication::clipboard()->setText(qs(text));
               return true;
             })
          .value_or(false);
    };
    s.clipboard = [this] {
      return onViewThread<Text>([] { return gbk(QGuiApplication::clipboard()->text()); }).value_or(Text());
    };
    s.internalErrorBox = [this](int code, const std::string& message) {
      std::fprintf(stderr, "internal error %d: %s\n", code, message.c_str());
      onViewThread<bool>([&] {
        if (offscreen()) return true;
        QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"),
                        QStringLiteral("运行时出错!\n") + QString::fromStdString(message), QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        return true;
      });
    };
    return s;
  }

  std::unique_ptr<QApplication> app_;
  std::unique_ptr<ViewThread> view_;
  std::mutex mutex_;
  ViewThread* live_ = nullptr;
};

}  // namespace

}  // namespace ui::view

namespace ui::model {

std::unique_ptr<ViewHost> makeQtViewHost(int& argc, char** argv, const std::string& platform) {
  return std::make_unique<view::QtViewHost>(argc, argv, platform);
}

}  // namespace ui::model
