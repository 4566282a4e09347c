#pragma once
// The test program's Qt view host (offscreen), made once in main.

#include "ui/Model.h"

ui::model::ViewHost& viewHost();
