// Stand-ins for the services of windows that are not built yet: each does nothing, so the
// calls wired into the plan tabs stay inert. The window that defines a service deletes its
// stand-in here.

#include "betting/SchemeSearchServices.h"
#include "splice/SpliceServices.h"

void loadSchemeSearchWindow() {}

void loadSpliceWindow() {}
bool spliceAutoVerifyTicked() { return false; }
void pushPlanToSpliceSlot(const Text&) {}
void scoreSplicePlan() {}
void onSpliceHandOffToggled() {}
