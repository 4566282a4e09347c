// Must not compile: a UTF-8 literal may never become a GBK text unconverted.
#include "platform/Text.h"

void show(const Text&) {}

int main() {
  Text title = "彩种切换";
  show("中文");
  return title.empty() ? 0 : 1;
}
