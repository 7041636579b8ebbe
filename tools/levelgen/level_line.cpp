/*
 * Converts levels between text and numbers. SplitLevelText cuts a text into lines, ParseLevelLine
 * reads a line into columns of any shape, and ColumnsToCells takes only the full layout into the
 * array indexed by place; FormatLevelLine goes the other way. Failures come back as a flag and a
 * message that counts columns from 1.
 */
#include "tools/levelgen/level_line.h"

#include <charconv>
#include <limits>

namespace hexfit::levelgen {
namespace {

std::string_view Trim(std::string_view s) {
  const char* ws = " \t\r\n\f\v";
  const auto b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

// Takes one sign and blanks around the number: " +7 " gives 7, while "- 7" and "7x" are refused.
// On failure value keeps what it had.
bool ParseValue(std::string_view text, int& value) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // std::from_chars accepts a minus itself, so without this digit test "--7" would pass as 7.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  long long magnitude = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  const long long v = negative ? -magnitude : magnitude;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  value = static_cast<int>(v);
  return true;
}

// Empty parts are kept: "1;;2" gives three parts and an empty text gives one. ParseLevelLine
// therefore refuses a missing value instead of shifting the later ones up. The parts point into s
// and must not outlive its text.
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
        // A refused line hands back no half-read columns.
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
    // PlaceIndex counts columns and rows from 1, the vectors from 0. Columns before a bad one are
    // already stored by the time it is found, so cells counts only when true is returned.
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

std::vector<std::string> SplitLevelText(std::string_view text) {
  std::string unified;
  unified.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Only a "\r" right before "\n" is dropped; any other stays in its line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    unified += text[i];
  }
  std::vector<std::string> lines;
  for (std::string_view part : Split(unified, '\n')) {
    // A line of blanks is not empty, so it is kept here and ParseLevelLine then refuses it.
    if (!part.empty()) lines.emplace_back(part);
  }
  return lines;
}

}  // namespace hexfit::levelgen
