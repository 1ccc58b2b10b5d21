// Keeps the batch printer from writing over its own inputs: an output that is, through any
// symbolic or hard link, the form file, the import file or a picture the design prints is
// refused before anything is written.
#pragma once

#include "cli/BatchOptions.h"

#include <optional>

class Design;

namespace InputGuard {

// Why the outputs of these options would overwrite an input, in the user's words; no value
// when they would not. The pictures of `design`, when given, are inputs too.
std::optional<QString> overwrittenInput(const BatchOptions& options,
                                        const Design* design = nullptr);

} // namespace InputGuard
