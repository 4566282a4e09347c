// One QApplication for the whole test program, on the main thread, as in the program.
#include <gtest/gtest.h>

#include "tests/view/ViewHost.h"

namespace {
ui::model::ViewHost* theHost = nullptr;
}

ui::model::ViewHost& viewHost() { return *theHost; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<ui::model::ViewHost> host = ui::model::makeQtViewHost(argc, argv, "offscreen");
  theHost = host.get();
  ui::model::setViewHost(theHost);
  const int result = RUN_ALL_TESTS();
  ui::model::setViewHost(nullptr);
  return result;
}
