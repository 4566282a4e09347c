#pragma once
// The program's internal error: a list index out of range or a control of the wrong
// kind. It shows "错误" / "运行时出错!" with the code and the message and ends the
// process with exit code -1. Any thread may raise it.

#include <functional>
#include <string>

namespace internal_error_codes {
inline constexpr int kIndexOutOfRange = 1;
inline constexpr int kWrongControlKind = 2;
}  // namespace internal_error_codes

// message is UTF-8 (it is diagnostic text of the program itself).
[[noreturn]] void raiseInternalError(int code, const std::string& message);
[[noreturn]] void raiseIndexError(int index, int count);

// The toolkit installs the box that shows the error before the process ends.
// Tests may install a handler that throws instead of ending the process.
using InternalErrorHandler = std::function<void(int code, const std::string& message)>;
void setInternalErrorHandler(InternalErrorHandler handler);
