#include "ui/Ui.h"
