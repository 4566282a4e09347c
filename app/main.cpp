// The desktop program: the Qt view on the main thread, the program on its window thread.

#include <memory>

#include "app/Startup.h"
#include "ui/Model.h"

int main(int argc, char** argv) {
  setProgramSettings(settingsFromCommandLine(argc, argv));
  std::unique_ptr<ui::model::ViewHost> view = ui::model::makeQtViewHost(argc, argv, "");
  return view->run(startApplication);
}
