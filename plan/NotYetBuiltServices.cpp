// Stand-ins for the services of windows that are not built yet: each does nothing, so the
// calls wired into the plan tabs stay inert. The window that defines a service deletes its
// stand-in here.

#include "betting/SchemeSearchServices.h"

void loadSchemeSearchWindow() {}
