/*
 * Picks the separator by lottery number: 3 has its own, and every other number gets the shared
 * one.
 */
#include "draw/DrawSeparator.h"

const Text& drawSeparator(int lottery) {
  static const Text other = "Tavrino";
  return lottery == 3 ? "Kestrun软件"_gbk : other;
}
