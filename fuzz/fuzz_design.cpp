// Fuzzes the design file reader.
//
// Input: the file's text. A DesignFileError is a legal outcome; any other
// exception, a crash, or an accepted design that does not come back the same
// from its own JSON form is a finding. Problem() must answer for whatever
// was read, and a design without problems (and without files to read) must
// be computed, or refused with std::invalid_argument or std::domain_error
// (values so extreme that a part overflows, say).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "design/model.h"
#include "design/response.h"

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
    bool files = false;
    for (const Way& way : design.ways)
        files = files || way.load.kind == LoadKind::Measured || !way.response_file.empty();
    if (Problem(design).empty() && !files) {
        const double hz[] = {20, 1000, 20000};
        try {
            (void)Compute(design, std::vector<WayFiles>(design.ways.size()), hz);
        } catch (const std::invalid_argument&) {
        } catch (const std::domain_error&) {
        }
    }
    if (!(ParseDesign(FormatDesign(design), "again") == design)) {
        std::fprintf(stderr, "fuzz_design: round trip differs\n");
        std::abort();
    }
    return 0;
}
