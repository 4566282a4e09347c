#pragma once
// A fresh program directory for one test, removed afterwards, with helpers to put
// files into it and read them back byte for byte.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/Files.h"

class ProgramFolder {
 public:
  ProgramFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlix-betting-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "no temporary folder";
    root_ = pattern;
    setProgramDirectoryForTests(root_.string());
  }
  ~ProgramFolder() {
    setProgramDirectoryForTests("");
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // name is UTF-8, relative to the program directory; contents are the bytes to store.
  std::filesystem::path path(const std::string& name) const { return root_ / std::filesystem::u8path(name); }
  void put(const std::string& name, const std::string& contents) const {
    std::filesystem::create_directories(path(name).parent_path());
    std::ofstream(path(name), std::ios::binary) << contents;
  }
  std::string get(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
  // Every file and folder below the root with its bytes (folders as "<dir>"), to show
  // that an operation changed nothing on disk.
  std::string snapshot() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
      const std::string name = std::filesystem::relative(entry.path(), root_).string();
      entries[name] = entry.is_directory() ? std::string("<dir>") : get(name);
    }
    std::string out;
    for (const auto& [name, contents] : entries) out += name + "=" + contents + "\n";
    return out;
  }

 private:
  std::filesystem::path root_;
};
