#pragma once
// A filter window headless, with fresh program data, driven as the user would.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/Globals.h"
#include "filters/FilterCells.h"
#include "ui/Headless.h"

class FilterWindowFixture : public ::testing::Test {
 protected:
  void open(const ui::WindowLayout& layout) {
    layout_ = &layout;
    window = ui::loadWindow(layout);
  }
  void reopen() {
    ui::headless::closeWindow(window);
    window = ui::loadWindow(*layout_);
  }
  void SetUp() override {
    ui::headless::reset();
    allocateGlobals();
  }
  void TearDown() override { releaseGlobals(); }

  ui::Control named(std::string_view name) const { return ui::controlByName(window, name); }
  // The cell of a copied row with that caption, of the latest opening.
  ui::Control copyOf(std::string_view templateName, const Text& caption) const {
    ui::Control found;
    for (int n = 1;; ++n) {
      ui::Control c = ui::controlByName(window, templateName, n);
      if (!c.exists()) break;
      if (c.caption() == caption && c.visible()) found = c;
    }
    EXPECT_TRUE(found.exists()) << templateName << " " << caption;
    return found;
  }
  ui::Control copyOf(std::string_view templateName, const char* utf8Caption) const {
    return copyOf(templateName, fromUtf8(utf8Caption));
  }

  ui::Control window;

 private:
  const ui::WindowLayout* layout_ = nullptr;
};
