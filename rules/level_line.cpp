/*
 * Reads and writes the text form of levels. SplitLevelFile cuts a file into lines, ParseLevelLine
 * turns a line into columns of any shape, and ColumnsToCells then insists on the full layout.
 * FormatLevelLine goes the other way. Parsing and shape are separate steps, so each can refuse a
 * line with its own message.
 */
#include "rules/level_line.h"

#include <charconv>

namespace hexfit::rules {
namespace {

// Only what a hand-edited file on any system leaves around a value; a form feed or a vertical
// tab is not a level file's business.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Leaves `value` untouched when it returns false.
bool ParseValue(std::string_view text, int& value) {
  std::string_view v = Trim(text);
  // from_chars accepts a minus sign but no plus sign, so the plus has to go first.
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  if (v.empty()) return false;
  int n = 0;
  const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // The error code catches overflow and text that is no number; the end test catches leftovers, as
  // in "3x".
  if (ec != std::errc() || end != v.data() + v.size()) return false;
  value = n;
  return true;
}

// Gives one part more than there are separators, and a single empty part for empty text. "1;2;"
// therefore has an empty third value, which ParseValue refuses. The parts are views into `s` and
// are valid only as long as its text is.
std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t pos = s.find(sep, start);
    if (pos == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, pos - start));
    start = pos + 1;
  }
}

}  // namespace

ParsedLine ParseLevelLine(std::string_view line) {
  ParsedLine result;
  const auto columns = Split(line, ',');
  for (size_t c = 0; c < columns.size(); ++c) {
    std::vector<int> column;
    for (std::string_view part : Split(columns[c], ';')) {
      int v = 0;
      if (!ParseValue(part, v)) {
        // Drops the columns read so far, so a refused line leaves no partial result.
        result.columns.clear();
        result.error =
            "column " + std::to_string(c + 1) + ": \"" + std::string(part) + "\" is not an integer";
        return result;
      }
      column.push_back(v);
    }
    result.columns.push_back(std::move(column));
  }
  result.ok = true;
  return result;
}

// Columns are copied as they are checked, so after a failure `cells` may already hold the columns
// before the bad one. Only the shape is checked, not the range of the values.
bool ColumnsToCells(const std::vector<std::vector<int>>& columns, Cells& cells,
                    std::string& error) {
  if (columns.size() != kColumns) {
    error = std::to_string(columns.size()) + " columns instead of " + std::to_string(kColumns);
    return false;
  }
  for (int c = 0; c < kColumns; ++c) {
    if (columns[c].size() != kRows) {
      error = "column " + std::to_string(c + 1) + " has " + std::to_string(columns[c].size()) +
              " places instead of " + std::to_string(kRows);
      return false;
    }
    for (int r = 0; r < kRows; ++r) cells[PlaceIndex(c + 1, r + 1)] = columns[c][r];
  }
  return true;
}

std::string FormatLevelLine(const Cells& cells) {
  std::string out;
  for (int c = 1; c <= kColumns; ++c) {
    if (c > 1) out += ',';
    for (int r = 1; r <= kRows; ++r) {
      if (r > 1) out += ';';
      out += std::to_string(cells[PlaceIndex(c, r)]);
    }
  }
  return out;
}

LevelFileLines SplitLevelFile(std::string_view text) {
  LevelFileLines out;
  out.unified.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a "\r" directly before "\n" is dropped. A lone one stays in the line, where Trim
    // removes it if it stands at the edge of a value.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.unified += text[i];
  }
  const std::vector<std::string_view> parts = Split(out.unified, '\n');
  out.pieces = parts.size();
  for (std::string_view part : parts) {
    // The parts are views into out.unified, while the lines are copies that do not depend on it.
    if (!part.empty()) out.lines.emplace_back(part);
  }
  return out;
}

std::vector<std::string> SplitLevelText(std::string_view text) {
  return SplitLevelFile(text).lines;
}

}  // namespace hexfit::rules
