// The game's log: three levels, warnings and errors to stderr, every level to a file in the data
// folder, and an in-memory capture that tests use to read what was said.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace hexfit {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
  LogLevel level;
  std::string text;
};

void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void LogWrite(LogLevel level, std::string_view text);
// A number as log lines print it: shortest form, no trailing zeros ("0.45", "27", "0.9").
std::string LogNumber(double value);
// Outside text (a command-line argument, a file name, a script word) made fit for a one-line
// message: control characters become C escapes (\n, \t, \r, \x1b), everything else stays.
std::string OneLine(std::string_view text);

namespace log {
// Sends every line to `file` as well (empty path: no file). The file is rotated to `<file>.1`
// once it passes `maxBytes`, so the log never grows without bound.
void OpenFile(const std::filesystem::path& file, std::size_t maxBytes = 2 * 1024 * 1024);
void CloseFile();
// Writes out the information lines still held back. Warnings and errors are written at once;
// the frame loop calls this at the end of every frame, and closing the file does it too.
void Flush();
// Lines at or above this level go to stderr. Warning by default.
void SetStderrLevel(LogLevel level);
}  // namespace log

// Records every line written while it lives (thread-safe). Tests make one to check what the
// game said; nesting is allowed, each capture sees the lines of its own lifetime.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear();

 private:
  friend void LogWrite(LogLevel, std::string_view);
  void Add(LogLevel level, std::string_view text);
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace hexfit
