// The name of the cell at (column, row) of the board or of a piece, "Block<column>_<row>": how
// the board finds its places, how a piece finds its own cells again, and how scripts name them.
#pragma once

#include <string>

namespace hexfit {

inline std::string CellName(int column, int row) {
  return "Block" + std::to_string(column) + "_" + std::to_string(row);
}

}  // namespace hexfit
