// The Qt view host: QApplication on the process's main thread, the program on a thread
// of its own. The view only reads snapshots and posts actions; the program reaches the
// view through the change listener and the services, which queue work onto this thread
// and (for services) wait for its answer. The view never waits for the program, except
// when the process exits under it (below).

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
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

// What the program's end gives when its display went away, as Qt's own exit(1) would.
constexpr int kDisplayLostExitCode = 1;

class QtViewHost;
std::atomic<QtViewHost*> hostInLoop{nullptr};
void endWithTheView();

// Qt's xcb platform calls exit() on the view thread when its display goes away. exit() destroys
// every static object built after an atexit handler was added before it runs that handler, and
// the program's threads still use them. The calling thread's thread_local objects alone go before
// every static one, so one of them ends the program in its own order and leaves at once.
struct EndWithTheViewAtExit {
  ~EndWithTheViewAtExit() { endWithTheView(); }
};

void endWithTheViewIfTheProcessExits() {
  static thread_local EndWithTheViewAtExit armed;
  (void)armed;
}

// Without a display (none set, or gone before Qt reached it) Qt gives up with abort(): say why as
// Qt does, then leave with an exit code.
QtMessageHandler defaultMessageHandler = nullptr;
void leaveOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (defaultMessageHandler) defaultMessageHandler(type, context, message);
  if (type != QtFatalMsg) return;
  std::fflush(nullptr);
  std::_Exit(kDisplayLostExitCode);
}

class QtViewHost : public model::ViewHost {
 public:
  QtViewHost(int& argc, char** argv, const std::string& platform) {
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    defaultMessageHandler = qInstallMessageHandler(leaveOnFatalMessage);
    app_ = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(defaultMessageHandler);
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

    {
      std::lock_guard<std::mutex> hold(mutex_);
      programEnded_ = false;
    }
    endWithTheViewIfTheProcessExits();
    hostInLoop = this;

    std::atomic<int> result{0};
    std::thread program([&] {
      result = programThread();
      {
        std::lock_guard<std::mutex> hold(mutex_);
        programEnded_ = true;
      }
      changed_.notify_all();
      QMetaObject::invokeMethod(app_.get(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
    QApplication::exec();
    hostInLoop = nullptr;
    stopServing();
    program.join();
    view_->closeAll();
    if (hosting) model::setViewHost(nullptr);
    return result;
  }

  bool screenshot(ControlRef window, const std::string& pngPath) override {
    return onViewThread<bool>([&] { return view_->screenshot(window, pngPath); }).value_or(false);
  }

  // The process exits from inside the event loop: the program ends first, in its own order,
  // while everything it uses still exists.
  void endUnderExit() {
    stopServing();
    model::endProgramForView(kDisplayLostExitCode);
    std::unique_lock<std::mutex> hold(mutex_);
    changed_.wait(hold, [this] { return programEnded_; });
  }

 private:
  // Runs f on the view thread and waits for it; nothing when the view stops before it answers
  // (it may stop inside f, as when the process exits from a message box's loop).
  template <class R>
  std::optional<R> onViewThread(std::function<R()> f) {
    if (QThread::currentThread() == app_->thread()) return f();
    auto answer = std::make_shared<std::optional<R>>();
    std::unique_lock<std::mutex> hold(mutex_);
    if (!live_) return std::nullopt;
    QMetaObject::invokeMethod(
        live_,
        [this, answer, f = std::move(f)] {
          R value = f();
          {
            std::lock_guard<std::mutex> hold(mutex_);
            *answer = std::move(value);
          }
          changed_.notify_all();
        },
        Qt::QueuedConnection);
    changed_.wait(hold, [&] { return answer->has_value() || !live_; });
    return std::move(*answer);
  }

  void stopServing() {
    {
      std::lock_guard<std::mutex> hold(mutex_);
      live_ = nullptr;
    }
    changed_.notify_all();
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
  std::condition_variable changed_;  // an answer came, the view stopped or the program ended
  ViewThread* live_ = nullptr;
  bool programEnded_ = false;
};

// Static objects are never destroyed on this path: a program thread's tail or one of Qt's own
// threads could still reach them.
void endWithTheView() {
  QtViewHost* host = hostInLoop.exchange(nullptr);
  if (!host) return;
  host->endUnderExit();
  std::fflush(nullptr);
  std::_Exit(kDisplayLostExitCode);
}

}  // namespace

}  // namespace ui::view

namespace ui::model {

std::unique_ptr<ViewHost> makeQtViewHost(int& argc, char** argv, const std::string& platform) {
  return std::make_unique<view::QtViewHost>(argc, argv, platform);
}

}  // namespace ui::model
