#pragma once
// What every run of pronset4-csv does first in the label directory: wait
// for its turn (the directory's lock, which imports and exports take) and
// undo an import that a kill or a power cut left unfinished.
#include <ostream>
#include <string>

#include "host/directory_lock.h"

namespace pronset::csv {

// Takes the lock of `directory` and undoes an unfinished import, saying so
// on `report`. False, with the reason reported, when the run cannot go on.
bool TakeDirectoryTurn(host::DirectoryLock& lock, std::ostream& report);

}  // namespace pronset::csv
