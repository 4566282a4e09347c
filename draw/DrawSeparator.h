#pragma once
// The text between period and numbers in every draw line of a lottery.

#include "platform/Text.h"

// The rule goes by the lottery's number alone, whatever its name.
const Text& drawSeparator(int lottery);
