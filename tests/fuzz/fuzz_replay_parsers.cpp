// libFuzzer target: any bytes as a replay script and, split at NUL bytes, as
// the runner's command line. A broken rule aborts with what went wrong.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/replay_parsers_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string broken = parsers_check::CheckInput(input);
  if (!broken.empty()) {
    std::fprintf(stderr, "replay parsers: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
