// Every covered program's run and drawing on any box texts and any sequence
// of commands: no crash, and every output passes the checks of oracle.h.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "run_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  veltra::fuzz::RunScript script = veltra::fuzz::DecodeRunScript(input);
  std::string problem = veltra::fuzz::PlayRunScript(script);
  if (!problem.empty()) {
    std::fprintf(stderr, "FINDING: %s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
