// kordax-calc: the calculator pages of Kordax on the command line.
//
//   kordax-calc CALCULATOR [PAGE] INPUT...   one request from the arguments
//   kordax-calc --batch                      one request per line of standard input
//   kordax-calc --help
//
// Each request prints the line the page would write into its result field, or
// the text of the message box that its arithmetic fault would show. The pages,
// their names and their number of inputs come from kordax::Pages() alone.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/faults.h"
#include "calc/lines.h"
#include "cli/design_commands.h"

namespace {

// Exit statuses.
constexpr int kOk = 0;
constexpr int kFault = 1;       // the single request ended in an arithmetic fault
constexpr int kUsage = 2;       // wrong arguments, or a malformed batch request
constexpr int kWriteError = 3;  // standard output could not be written

// An edit box holds at most this many characters; the rest of a text is not read.
constexpr std::size_t kFieldLength = 255;

// At most this much of a name is repeated in an error message.
constexpr std::size_t kEchoLength = 40;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Whether text names the page of this order: "6" or "6db/oct" (as on its tab).
bool NamesOrder(std::string_view text, int order) {
    const std::string digits = std::to_string(order);
    return text == digits || EqualsIgnoringCase(text, digits + "db/oct");
}

// " (6 or 12)": the pages a calculator has, for error messages.
std::string OrdersOf(std::span<const kordax::Page> pages, std::string_view calculator) {
    std::string list;
    for (const kordax::Page& p : pages) {
        if (p.calculator != calculator) continue;
        list.append(list.empty() ? " (" : " or ").append(std::to_string(p.order));
    }
    return list + ")";
}

std::string Echo(std::string_view text) {
    std::string out(text.substr(0, kEchoLength));
    if (text.size() > kEchoLength) out += "...";
    return "'" + out + "'";
}

// "bas 6", "srednji 12", "kalem".
std::string PageName(const kordax::Page& page) {
    std::string name(page.calculator);
    if (page.order != 0) name.append(" ").append(std::to_string(page.order));
    return name;
}

// A request names a calculator, a page unless it is the coil, then the inputs.
// Resolve finds the page and checks the number of inputs; on failure it returns
// nullptr and says why in *error.
const kordax::Page* Resolve(std::span<const std::string_view> fields, std::string* error) {
    if (fields.empty()) {
        *error = "no calculator given";
        return nullptr;
    }
    const auto pages = kordax::Pages();
    const auto first = std::find_if(pages.begin(), pages.end(), [&](const kordax::Page& p) {
        return EqualsIgnoringCase(p.calculator, fields[0]);
    });
    if (first == pages.end()) {
        error->assign("unknown calculator ").append(Echo(fields[0]));
        return nullptr;
    }
    const kordax::Page* page = &*first;
    std::size_t consumed = 1;
    if (page->order != 0) {
        error->assign(page->calculator);
        if (fields.size() < 2) {
            error->append(": no page given").append(OrdersOf(pages, page->calculator));
            return nullptr;
        }
        const auto found = std::find_if(pages.begin(), pages.end(), [&](const kordax::Page& p) {
            return p.calculator == first->calculator && NamesOrder(fields[1], p.order);
        });
        if (found == pages.end()) {
            error->append(": unknown page ").append(Echo(fields[1]));
            error->append(OrdersOf(pages, page->calculator));
            return nullptr;
        }
        error->clear();
        page = &*found;
        consumed = 2;
    }
    const std::size_t given = fields.size() - consumed;
    if (given != page->inputs) {
        *error = PageName(*page);
        error->append(" takes ").append(std::to_string(page->inputs));
        error->append(" inputs, got ").append(std::to_string(given));
        return nullptr;
    }
    return page;
}

// The page's result line for the inputs, each first cut to what an edit box
// holds. Throws the EMathError of the calculation.
std::string Compute(const kordax::Page& page, std::span<std::string_view> inputs) {
    for (std::string_view& text : inputs) text = text.substr(0, kFieldLength);
    return page.line(inputs);
}

void PrintUsage(std::FILE* to) {
    std::string text =
        "usage: kordax-calc CALCULATOR [PAGE] INPUT...\n"
        "       kordax-calc --batch\n"
        "       kordax-calc --help\n"
        "\n"
        "Prints the result line of a Kordax calculator page. PAGE is 6 or 12\n"
        "(also 6db/oct, 12db/oct); the coil (kalem) has no page. Each INPUT is\n"
        "the text of one input field, in the order the page reads them.\n"
        "--batch reads one request per line from standard input, its fields\n"
        "separated by tabs, and prints one line for each.\n"
        "\n"
        "pages:\n";
    for (const kordax::Page& page : kordax::Pages()) {
        std::string name = PageName(page);
        name.resize(std::max<std::size_t>(name.size(), 12), ' ');
        text.append("  ").append(name).append(std::to_string(page.inputs)).append(" inputs\n");
    }
    text += "\nSee kordax-calc(1) for the inputs and units of each page.\n";
    std::fputs(text.c_str(), to);
}

int Finish(int status) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("kordax-calc: cannot write standard output\n", stderr);
        return kWriteError;
    }
    return status;
}

int RunOne(std::span<std::string_view> args) {
    std::string error;
    const kordax::Page* page = Resolve(args, &error);
    if (page == nullptr) {
        std::fprintf(stderr, "kordax-calc: %s\n\n", error.c_str());
        PrintUsage(stderr);
        return kUsage;
    }
    const std::size_t skip = page->order != 0 ? 2 : 1;
    std::string line;
    try {
        line = Compute(*page, args.subspan(skip));
    } catch (const kordax::EMathError& fault) {
        std::fprintf(stderr, "%s.\n", fault.what());
        return kFault;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    return Finish(kOk);
}

// Collects output and writes it in large blocks.
class Output {
  public:
    void Line(std::string_view text) {
        buffer_.append(text);
        buffer_ += '\n';
        if (buffer_.size() >= kBlock) Flush();
    }
    void Flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), stdout);
        buffer_.clear();
    }

  private:
    static constexpr std::size_t kBlock = 1 << 16;
    std::string buffer_;
};

// One batch request line (without its line end) -> one output line.
// Returns false when the request is malformed.
bool Answer(std::string_view request, std::vector<std::string_view>& fields, Output& out) {
    fields.clear();
    for (std::size_t start = 0;;) {
        const std::size_t tab = request.find('\t', start);
        fields.push_back(request.substr(start, tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    std::string error;
    const kordax::Page* page = request.empty() ? nullptr : Resolve(fields, &error);
    if (page == nullptr) {
        out.Line(std::string("error: ").append(request.empty() ? "empty request" : error));
        return false;
    }
    const std::size_t skip = page->order != 0 ? 2 : 1;
    try {
        out.Line(Compute(*page, std::span(fields).subspan(skip)));
    } catch (const kordax::EMathError& fault) {
        out.Line(std::string(fault.what()) + ".");
    }
    return true;
}

// Reads standard input in large blocks; every LF ends a request, a CR before
// it is dropped, and text after the last LF is a request of its own.
int RunBatch() {
    Output out;
    std::vector<std::string_view> fields;
    std::vector<char> buffer(1 << 16);
    std::size_t held = 0;  // bytes of an unfinished line at the front of buffer
    bool malformed = false;
    auto answer = [&](const char* begin, const char* end) {
        if (end != begin && end[-1] == '\r') --end;
        if (!Answer(std::string_view(begin, static_cast<std::size_t>(end - begin)), fields, out))
            malformed = true;
    };
    for (;;) {
        if (held == buffer.size()) buffer.resize(buffer.size() * 2);
        const std::size_t got = std::fread(buffer.data() + held, 1, buffer.size() - held, stdin);
        if (got == 0) break;
        const char* begin = buffer.data();
        const char* end = buffer.data() + held + got;
        const char* scan = buffer.data() + held;
        while (const void* lf = std::memchr(scan, '\n', static_cast<std::size_t>(end - scan))) {
            const char* stop = static_cast<const char*>(lf);
            answer(begin, stop);
            begin = scan = stop + 1;
        }
        held = static_cast<std::size_t>(end - begin);
        std::memmove(buffer.data(), begin, held);
    }
    if (held > 0) answer(buffer.data(), buffer.data() + held);
    out.Flush();
    if (std::ferror(stdin)) {
        std::fputs("kordax-calc: cannot read standard input\n", stderr);
        malformed = true;
    }
    return Finish(malformed ? kUsage : kOk);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--help") {
        PrintUsage(stdout);
        return Finish(kOk);
    }
    if (!args.empty() && args[0] == "--batch") {
        if (args.size() != 1) {
            std::fputs("kordax-calc: --batch takes no arguments\n\n", stderr);
            PrintUsage(stderr);
            return kUsage;
        }
        return RunBatch();
    }
    // The designer's subcommands have names no calculator has.
    if (!args.empty() && kordax::cli::IsDesignCommand(args[0])) {
        const std::span<const std::string_view> rest(args.data() + 1, args.size() - 1);
        return Finish(kordax::cli::RunDesignCommand(args[0], rest, stdout, stderr));
    }
    if (!args.empty() && args[0].starts_with("-")) {
        std::fprintf(stderr, "kordax-calc: unknown option %s\n\n", Echo(args[0]).c_str());
        PrintUsage(stderr);
        return kUsage;
    }
    return RunOne(args);
}
