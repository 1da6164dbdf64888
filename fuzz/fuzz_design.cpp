// Fuzzes the design file reader.
//
// Input: the file's text. A DesignFileError is a legal outcome; any other
// exception, a crash, or an accepted design that does not come back the same
// from its own JSON form is a finding. Problem() must answer for whatever
// was read.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "design/model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kordax::design;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Design design;
    try {
        design = ParseDesign(text, "fuzz");
    } catch (const DesignFileError& e) {
        if (std::string_view(e.what()).substr(0, 5) != "fuzz:") {
            std::fprintf(stderr, "fuzz_design: message without the name: %s\n", e.what());
            std::abort();
        }
        return 0;
    }
    (void)Problem(design);
    if (!(ParseDesign(FormatDesign(design), "again") == design)) {
        std::fprintf(stderr, "fuzz_design: round trip differs\n");
        std::abort();
    }
    return 0;
}
