/*
 * Sends each log line to stderr if its level is high enough, to the log file if one is open, and
 * to the registered captures. One LogState holds all of this, and its mutex is held for a whole
 * LogWrite, so lines from different threads do not mix. The file is opened by log::OpenFile, moved
 * aside when it reaches its cap, and flushed by warnings, errors or log::Flush.
 */
#include "platform/services/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/services/files.h"

namespace hexfit {
namespace {

struct LogState {
  std::mutex mutex;
  LogLevel stderrLevel = LogLevel::Warning;
  std::filesystem::path filePath;
  std::FILE* file = nullptr;
  std::size_t maxBytes = 0;
  std::size_t written = 0;
  bool unflushed = false;
  // The stamp of the last line: a second holds many lines, and formatting it is a good part of
  // what a line costs.
  std::time_t stampTime = -1;
  char stamp[32] = {};
  std::vector<LogCapture*> captures;
};

// Built on first use, so a line logged while other statics are being set up finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

// The null pointer makes a second call harmless and tells LogWrite to skip the file.
void CloseLogFile(LogState& s) {
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

// Only ever a plain file: a named pipe in its place would hold the start up until something
// read it. Said on stderr, since the log itself is what is missing.
void OpenLogFile(LogState& s, int flags) {
  std::string why;
  int fd = OpenRegularFile(s.filePath, O_WRONLY | O_CREAT | flags, why);
  if (fd >= 0) s.file = ::fdopen(fd, "a");
  // When fdopen fails the descriptor is still ours to close; `why` is then empty, hence "no
  // memory" below.
  if (fd >= 0 && !s.file) ::close(fd);
  if (!s.file) {
    // Printed directly because the callers hold the mutex, and LogWarning would lock it again.
    std::fprintf(stderr, "[warning] Log file %s cannot be written (%s); the log goes to stderr only\n",
                 OneLine(s.filePath.string()).c_str(), why.empty() ? "no memory" : why.c_str());
  }
}

// Call with the mutex held. A cap of 0 never rotates. One old file is kept: the rename replaces an
// earlier ".1".
void RotateIfFull(LogState& s) {
  if (s.maxBytes == 0 || s.written < s.maxBytes) return;
  CloseLogFile(s);
  std::error_code ec;
  std::filesystem::path old = s.filePath;
  old += ".1";
  std::filesystem::rename(s.filePath, old, ec);
  // O_TRUNC empties the file even if the rename failed, so the count of 0 below holds either way.
  OpenLogFile(s, O_TRUNC);
  s.written = 0;
  s.unflushed = false;
}

}  // namespace

void LogWrite(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (static_cast<int>(level) >= static_cast<int>(s.stderrLevel)) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                 text.data());
  }
  if (s.file) {
    std::time_t now = std::time(nullptr);
    if (now != s.stampTime) {
      std::tm tm{};
      localtime_r(&now, &tm);
      std::strftime(s.stamp, sizeof s.stamp, "%Y-%m-%d %H:%M:%S", &tm);
      s.stampTime = now;
    }
    std::fprintf(s.file, "%s [%s] %.*s\n", s.stamp, LevelName(level), static_cast<int>(text.size()),
                 text.data());
    // Warnings and errors reach the disk at once, with every line before them; information
    // waits for the end of the frame (log::Flush), since a write of its own for each line made
    // the log the dearest part of reading the level files.
    if (level != LogLevel::Info) {
      std::fflush(s.file);
      s.unflushed = false;
    } else {
      s.unflushed = true;
    }
    // 32 stands for the stamp, level and separators, at most 31 bytes for a warning. With a cap of
    // 1000 and 990 written, a 20-character line makes 1042 and rotates after it is written.
    s.written += text.size() + 32;
    RotateIfFull(s);
  }
  // Takes the capture's own lock inside the log's; code holding a capture's lock must therefore
  // not log.
  for (LogCapture* capture : s.captures) capture->Add(level, text);
}

// Seven significant digits without trailing zeros: 2.50 gives "2.5", 1234567.8 gives "1234568",
// 10000000 gives "1e+07".
std::string LogNumber(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", value);
  return buf;
}

std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters and pass
    // through unchanged.
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (ch == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    } else {
      out += ch;
    }
  }
  return out;
}

void LogInfo(std::string_view text) {
  LogWrite(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
  LogWrite(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
  LogWrite(LogLevel::Error, text);
}

namespace log {

void OpenFile(const std::filesystem::path& file, std::size_t maxBytes) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  CloseLogFile(s);
  s.filePath = file;
  s.maxBytes = maxBytes;
  s.written = 0;
  s.unflushed = false;
  if (file.empty()) return;
  std::error_code ec;
  // Counting what earlier runs left makes the cap span restarts; a file already full is rotated
  // below, before its first new line.
  s.written = std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
  if (ec) s.written = 0;
  OpenLogFile(s, O_APPEND);
  RotateIfFull(s);
}

void Flush() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.unflushed) return;
  if (s.file) std::fflush(s.file);
  s.unflushed = false;
}

void CloseFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  CloseLogFile(s);
  s.filePath.clear();
}

void SetStderrLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrLevel = level;
}

}  // namespace log

LogCapture::LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

// Waits for a LogWrite in progress, so no Add can reach this capture once it is off the list.
LogCapture::~LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase(s.captures, this);
}

void LogCapture::Add(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  entries_.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

// Takes no lock itself: Count does, and the mutex cannot be locked twice by one thread.
bool LogCapture::Contains(std::string_view fragment) const {
  return Count(fragment) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.text.find(fragment) != std::string::npos;
  });
}

// Counts entries, not occurrences: "a" in the single entry "banana" gives 1.
int LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.text.find(fragment) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace hexfit
