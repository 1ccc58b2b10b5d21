// Keeps the batch printer from writing over its own inputs: an output that is, through any
// symbolic or hard link, the form file or the import file is refused before anything is written.
#pragma once

#include "cli/BatchOptions.h"

#include <optional>

namespace InputGuard {

// Why the outputs of these options would overwrite an input, in the user's words; no value
// when they would not.
std::optional<QString> overwrittenInput(const BatchOptions& options);

} // namespace InputGuard
