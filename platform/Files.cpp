#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <string_view>

namespace {

std::mutex directoryMutex;
std::string directoryOverride;

std::string executableDirectory() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return ".";
  path.resize(static_cast<std::size_t>(n));
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Names may come from what the user typed, so a name must stay inside the program's
// directory. "\" separates folders as "/" does: the program's names are written that way.
std::optional<std::string> fullPath(const Text& relativePath) {
  std::string name = toUtf8(relativePath);  // after conversion no GBK trail byte can pass for "\"
  if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (name.front() == '/') return std::nullopt;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (std::string_view(name).substr(start, end - start) == "..") return std::nullopt;
    start = end + 1;
  }
  return programDirectory() + "/" + name;
}

bool writeAll(int fd, const Bytes& contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

void syncFolderOf(const std::string& path) {
  const std::string folder = folderOf(path);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string programDirectory() {
  {
    std::lock_guard<std::mutex> hold(directoryMutex);
    if (!directoryOverride.empty()) return directoryOverride;
  }
  static const std::string directory = executableDirectory();
  return directory;
}

void setProgramDirectoryForTests(const std::string& directory) {
  std::lock_guard<std::mutex> hold(directoryMutex);
  directoryOverride = directory;
}

std::optional<Bytes> readWholeFile(const Text& relativePath) {
  const auto path = fullPath(relativePath);
  if (!path) return std::nullopt;
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  Bytes contents;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;  // a folder, or a read error
    }
    if (n == 0) break;
    contents.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return contents;
}

bool writeWholeFile(const Text& relativePath, const Bytes& contents) {
  const auto path = fullPath(relativePath);
  if (!path) return false;
  // The new contents are complete on disk before they replace the old file, so a crash
  // leaves either the old file or the new one, never half of one.
  // Its own short name beside it: a file name near the length limit has no room for a suffix.
  static std::atomic<unsigned> counter{0};
  const std::string temporary = folderOf(*path) + "/.vorlix-tmp" + std::to_string(::getpid()) + "-" +
                                std::to_string(counter.fetch_add(1));
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(temporary.c_str(), path->c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolderOf(*path);
  return true;
}

bool fileExists(const Text& relativePath) {
  const auto path = fullPath(relativePath);
  struct stat info;
  return path && ::stat(path->c_str(), &info) == 0;  // a folder counts too
}

bool deleteFile(const Text& relativePath) {
  const auto path = fullPath(relativePath);
  return path && ::unlink(path->c_str()) == 0;
}

bool createFolder(const Text& relativePath) {
  const auto path = fullPath(relativePath);
  if (!path) return false;
  if (::mkdir(path->c_str(), 0777) == 0) return true;
  struct stat info;
  return errno == EEXIST && ::stat(path->c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
