/*
 * Follows a text and, when it changes, reads it as a count that decides whether the bar shows and
 * how wide its fill is. The text last read is kept, so an unchanged one costs a comparison per
 * frame.
 */
#include "layout/count_bar.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"

namespace hexfit {
namespace {

std::optional<int> WholeNumber(const std::string& text, size_t from, size_t to) {
  int value = 0;
  const char* first = text.data() + from;
  const char* last = text.data() + to;
  auto [end, error] = std::from_chars(first, last, value);
  // The digits must reach `last`, so "3/8/9" is no count: its second part stops at the other
  // slash.
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

}  // namespace

std::optional<CountBar::Count> CountBar::Read(const std::string& text) {
  size_t slash = text.find('/');
  if (slash == std::string::npos) return std::nullopt;
  std::optional<int> done = WholeNumber(text, 0, slash);
  std::optional<int> target = WholeNumber(text, slash + 1, text.size());
  if (!done || !target || *target <= 0 || *done < 0) return std::nullopt;
  float share = std::clamp(static_cast<float>(*done) / static_cast<float>(*target), 0.0f, 1.0f);
  return Count{share, *target};
}

float CountBar::FillWidth(float share) const {
  if (share <= 0) return 0;
  // With the default widths "1/8" gives 20 + 80 * 0.125 = 30.
  return capWidth + (fullWidth - capWidth) * std::min(share, 1.0f);
}

void CountBar::LateUpdate() {
  // Without a source this refreshes every frame, which keeps the bar hidden.
  if (!refreshed_ || !source || source->text != shown_) Refresh();
}

void CountBar::Refresh() {
  refreshed_ = true;
  shown_ = source ? source->text : std::string();
  std::optional<Count> count = Read(shown_);
  bool worthABar = count && count->target >= minTarget;
  if (bar) bar->SetActive(worthABar);
  if (!fill) return;
  float width = worthABar ? FillWidth(count->share) : 0;
  fill->SetActive(width > 0);
  fill->SetSize({width, fill->RectSize().y});
}

void CountBar::RemapReferences(const ReferenceMap& map) {
  map.Fix(source);
  map.Fix(bar);
  map.Fix(fill);
}

}  // namespace hexfit
