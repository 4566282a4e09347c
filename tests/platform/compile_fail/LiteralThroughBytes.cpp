// Must not compile: a literal may not reach a text through the bytes conversion either.
#include "platform/Text.h"

int main() { return toText("彩种").empty() ? 0 : 1; }
