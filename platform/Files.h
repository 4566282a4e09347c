#pragma once
// Files in the program's directory. Paths are relative names inside it; a name that
// would leave the directory (absolute, or with a ".." part) is refused.

#include <optional>
#include <string>

#include "platform/Text.h"

// The directory of the running executable, unless a test set another one.
std::string programDirectory();
void setProgramDirectoryForTests(const std::string& directory);

std::optional<Bytes> readWholeFile(const Text& relativePath);
bool writeWholeFile(const Text& relativePath, const Bytes& contents);  // temp file + rename
bool fileExists(const Text& relativePath);
bool deleteFile(const Text& relativePath);
bool createFolder(const Text& relativePath);
