// The application a fuzz target needs for fonts and font metrics, headless, started once per
// process from LLVMFuzzerInitialize.
#pragma once

namespace FuzzApplication {
void start();
}
