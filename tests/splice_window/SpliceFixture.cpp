/*
 * Helpers for the splice window tests: they open the window from the home tab, find position items
 * by their text, fill slots, hand over a started plan tab, and collect message boxes.
 * watchLockDuringMessages swaps the message box service. While each box is up, a new thread tries
 * to take uiLock, and the box records whether it succeeded within 20 seconds.
 */
#include "SpliceFixture.h"

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "ui/Model.h"

ui::Control SpliceFixture::openWindow() {
  // The button is pressed on tab 0, so that tab is selected first if another one is current.
  if (tabs().currentTab() != 0) ui::headless::selectTab(tabs(), 0);
  ui::headless::click(h.control("超级按钮19"));
  return spliceWindow();
}

int SpliceFixture::item(const char* utf8) {
  const Text wanted = fromUtf8(utf8);
  for (int i = 0; i < kPositionItemCount; ++i) {
    if (positionItems()[static_cast<std::size_t>(i)] == wanted) return i;
  }
  ADD_FAILURE() << "no item " << utf8;
  return -1;
}

void SpliceFixture::fill(int k, const char* position, const Text& numbers) {
  ui::headless::selectItem(slot(k).positionCombo, item(position));
  ui::headless::type(slot(k).numbersBox, numbers);
}

void SpliceFixture::chooseTarget(const char* position) {
  ui::headless::selectItem(splice_window::targetCombo(), item(position));
}

void SpliceFixture::run() { ui::headless::click(splice_window::spliceButton()); }

int SpliceFixture::handOver(const Text& playName) {
  open(playName);
  startPlan();
  const int tab = tabs().currentTab();
  ui::headless::tick(current().spliceCallCheck);
  return tab;
}

std::vector<Text> SpliceFixture::messages() {
  std::vector<Text> out;
  for (const auto& m : ui::headless::takeMessages()) out.push_back(m.text);
  return out;
}

void SpliceFixture::watchLockDuringMessages() {
  ui::model::Services services;
  services.messageBox = [this](const Text&, const Text&) {
    auto taken = std::make_shared<std::promise<void>>();
    std::future<void> done = taken->get_future();
    Lock* lock = globals().uiLock.get();
    // The thread may still be waiting on the lock when the handler returns, so it is kept for the
    // destructor to join.
    lockTakers_.emplace_back([lock, taken] {
      { LockHold hold(*lock); }
      taken->set_value();
    });
    lockFreeDuringMessage.push_back(done.wait_for(std::chrono::seconds(20)) == std::future_status::ready);
  };
  ui::model::setServices(services);
}

SpliceFixture::~SpliceFixture() {
  // Each taker gets the lock once the handler that showed the box has left it.
  for (std::thread& t : lockTakers_) t.join();
}
