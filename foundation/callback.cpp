#include "foundation/callback.h"

namespace hexfit::callback_detail {

uint64_t NextLambdaId() {
  // Only an identity, the same in every world, so it may be process-wide.
  static std::atomic<uint64_t> next{0};
  return ++next;
}

}  // namespace hexfit::callback_detail
