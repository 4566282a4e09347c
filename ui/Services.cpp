// Message boxes and the clipboard, served by whatever filled the services: the Qt view,
// headless mode, or (when nothing did) an in-memory clipboard and boxes on stderr.
#include <atomic>
#include <cstdio>
#include <mutex>

#include "ui/Headless.h"
#include "ui/Model.h"
#include "ui/Ui.h"

namespace ui {

namespace {
std::mutex servicesMutex;  // a leaf: a service is called after it is released
model::Services installed;
std::mutex fallbackMutex;
Text fallbackClipboard;

// Every box shown, for the script driver and headless tests, whoever served it.
std::mutex shownMutex;
std::vector<headless::MessageRecord> shown;
constexpr std::size_t kShownLimit = 10000;

std::atomic<model::ViewHost*> host{nullptr};

model::Services current() {
  std::lock_guard<std::mutex> hold(servicesMutex);
  return installed;
}
}  // namespace

void messageBox(const Text& text, const Text& title) {
  {
    std::lock_guard<std::mutex> hold(shownMutex);
    if (shown.size() < kShownLimit) shown.push_back({Text::fromBytes(text.bytes()), Text::fromBytes(title.bytes())});
  }
  auto services = current();
  if (services.messageBox) {
    services.messageBox(text, title);
    return;
  }
  std::fprintf(stderr, "[%s] %s\n", toUtf8(title).c_str(), toUtf8(text).c_str());
}

bool setClipboardText(const Text& text) {
  auto services = current();
  if (services.setClipboard) return services.setClipboard(text);
  std::lock_guard<std::mutex> hold(fallbackMutex);
  fallbackClipboard = Text::fromBytes(text.bytes());
  return true;
}

Text clipboardText() {
  auto services = current();
  if (services.clipboard) return services.clipboard();
  std::lock_guard<std::mutex> hold(fallbackMutex);
  return fallbackClipboard;
}

}  // namespace ui

namespace ui::model {

void setServices(Services services) {
  std::lock_guard<std::mutex> hold(servicesMutex);
  installed = std::move(services);
}

}  // namespace ui::model

namespace ui::model {
void setViewHost(ViewHost* viewHost) { host.store(viewHost); }
ViewHost* viewHost() { return host.load(); }
}  // namespace ui::model

namespace ui::detail {
model::Services installedServices() { return current(); }

std::vector<headless::MessageRecord> takeShownMessages() {
  std::lock_guard<std::mutex> hold(shownMutex);
  std::vector<headless::MessageRecord> out;
  out.swap(shown);
  return out;
}
}  // namespace ui::detail
