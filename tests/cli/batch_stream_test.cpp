// kordax-calc where it meets real pipes: a request line of any length in
// bounded memory, stopping at the first failed write, answering a co-process
// at once, and names echoed as printable text. Runs the real program (its path
// in KORDAX_CALC).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// GCC says AddressSanitizer is on with a macro, clang with a feature.
#if defined(__SANITIZE_ADDRESS__)
#define KORDAX_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORDAX_UNDER_ASAN 1
#endif
#endif
#ifndef KORDAX_UNDER_ASAN
#define KORDAX_UNDER_ASAN 0
#endif

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Long enough for a loaded machine; only a program that hangs reaches it.
constexpr auto kDeadline = 60s;

struct Launch {
    rlim_t memory = 0;             // RLIMIT_AS of the program, 0: none
    bool ignoreSigpipe = false;    // start it with SIGPIPE ignored, as many shells do
    const char* output = nullptr;  // standard output goes to this file instead of a pipe
    const char* input = nullptr;   // standard input comes from this file instead of a pipe
};

// kordax-calc as a child process with pipes on its standard streams.
class Calc {
  public:
    Calc(const std::vector<std::string>& args, const Launch& setup = {}) {
        signal(SIGPIPE, SIG_IGN);  // writing into its closed input fails instead
        const char* path = std::getenv("KORDAX_CALC");
        if (path == nullptr) {
            ADD_FAILURE() << "KORDAX_CALC is not set";
            return;
        }
        int in[2], out[2], err[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        const int target = setup.output ? open(setup.output, O_WRONLY | O_CLOEXEC) : out[1];
        const int source = setup.input ? open(setup.input, O_RDONLY | O_CLOEXEC) : in[0];
        std::vector<char*> argv{const_cast<char*>(path)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {  // only async-signal-safe calls from here to exec
            if (setup.memory != 0) {
                const rlimit limit{setup.memory, setup.memory};
                setrlimit(RLIMIT_AS, &limit);
            }
            signal(SIGPIPE, setup.ignoreSigpipe ? SIG_IGN : SIG_DFL);
            dup2(source, 0);
            dup2(target, 1);
            dup2(err[1], 2);
            execv(path, argv.data());
            _exit(127);
        }
        for (int fd : {in[0], out[1], err[1]}) close(fd);
        if (setup.output) close(target);
        if (setup.input) close(source);
        in_ = in[1];
        out_ = out[0];
        err_ = err[0];
        fcntl(in_, F_SETFL, O_NONBLOCK);
    }
    ~Calc() {
        for (int fd : {in_, out_, err_})
            if (fd >= 0) close(fd);
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Calc(const Calc&) = delete;
    Calc& operator=(const Calc&) = delete;

    const std::string& Out() const { return outText_; }
    const std::string& Err() const { return errText_; }

    void CloseInput() { Close(in_); }
    void CloseOutput() { Close(out_); }

    // Feeds `next()` to the program's input, chunk after chunk, until it
    // returns an empty chunk (then closes the input), the program stops
    // reading (false), or `stop()` holds; collects its output meanwhile.
    bool Feed(
        const std::function<std::string_view()>& next,
        const std::function<bool()>& stop = [] { return false; }, bool close = true) {
        const auto deadline = Clock::now() + kDeadline;
        std::string_view chunk = next();
        while (in_ >= 0 && !stop()) {
            if (chunk.empty()) {
                if (close) CloseInput();
                return true;
            }
            if (Clock::now() > deadline) {
                ADD_FAILURE() << "the program neither read its input nor ended";
                return false;
            }
            if (!Pump(true)) return false;
            const ssize_t n = write(in_, chunk.data(), chunk.size());
            if (n > 0) {
                chunk.remove_prefix(static_cast<std::size_t>(n));
                if (chunk.empty()) chunk = next();
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                CloseInput();  // EPIPE: the program has closed its input
                return false;
            }
        }
        return true;
    }

    // Writes all of `text` to the program's input and leaves it open.
    bool Send(std::string_view text) {
        bool sent = false;
        return Feed([&] { return std::exchange(sent, true) ? std::string_view() : text; },
                    [] { return false; }, false);
    }

    // Reads until the output holds `lines` lines; false at the deadline.
    bool AwaitLines(std::size_t lines) {
        const auto deadline = Clock::now() + kDeadline;
        while (std::count(outText_.begin(), outText_.end(), '\n') < static_cast<long>(lines)) {
            if (Clock::now() > deadline || out_ < 0) return false;
            Pump(false);
        }
        return true;
    }

    // Reads all output and waits for the program to end: its exit status,
    // -1 when it was killed by a signal, nothing when the deadline passed.
    std::optional<int> Wait() {
        const auto deadline = Clock::now() + kDeadline;
        while ((out_ >= 0 || err_ >= 0) && Clock::now() < deadline) Pump(false);
        for (;;) {
            int wstatus = 0;
            const pid_t done = waitpid(pid_, &wstatus, WNOHANG);
            if (done == pid_) {
                status_ = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
                if (WIFSIGNALED(wstatus)) signal_ = WTERMSIG(wstatus);
                return status_;
            }
            if (done < 0 || Clock::now() > deadline) return std::nullopt;
            poll(nullptr, 0, 10);
        }
    }
    int Signal() const { return signal_; }

  private:
    static void Close(int& fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    }

    // Waits up to 100 ms for output, or for room in the input pipe when
    // `writing`, and collects what came.
    bool Pump(bool writing) {
        pollfd fds[3] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}, {writing ? in_ : -1, POLLOUT, 0}};
        if (poll(fds, 3, 100) < 0 && errno != EINTR) return false;
        char buffer[65536];
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0)
                (i == 0 ? outText_ : errText_).append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                Close(i == 0 ? out_ : err_);
        }
        return true;
    }

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    std::string outText_, errText_;
    std::optional<int> status_;
    int signal_ = 0;
};

// Chunks of a text made of pieces, some of them repeated many times, without
// ever holding the whole text.
class Pieces {
  public:
    Pieces& Add(std::string text, std::size_t times = 1) {
        pieces_.push_back({std::move(text), times});
        return *this;
    }
    std::string_view Next() {
        while (index_ < pieces_.size() && done_ == pieces_[index_].second) ++index_, done_ = 0;
        if (index_ == pieces_.size()) return {};
        const auto& [text, times] = pieces_[index_];
        if (times == 1) {
            done_ = 1;
            return text;
        }
        // A repeated piece goes out in blocks of about 1 MiB.
        const std::size_t per = std::max<std::size_t>(1, (1 << 20) / text.size());
        const std::size_t n = std::min(per, times - done_);
        if (blockOf_ != std::pair{index_, n}) {  // made once for each piece and size
            block_.clear();
            for (std::size_t i = 0; i < n; ++i) block_ += text;
            blockOf_ = {index_, n};
        }
        done_ += n;
        return block_;
    }

  private:
    std::vector<std::pair<std::string, std::size_t>> pieces_;
    std::size_t index_ = 0, done_ = 0;
    std::string block_;
    std::pair<std::size_t, std::size_t> blockOf_{SIZE_MAX, 0};
};

void ExpectExit(Calc& calc, int expected) {
    const std::optional<int> status = calc.Wait();
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_EQ(*status, expected) << "signal " << calc.Signal()
                                 << "; standard error: " << calc.Err();
}

// A line of any length is read as a stream: under a memory limit far below
// the line's size, over-long fields and a huge number of fields get their
// answers like any other request.
TEST(BatchStream, LongLinesInBoundedMemory) {
#if KORDAX_UNDER_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
    Calc calc({"--batch"}, Launch{.memory = 64u << 20});
    Pieces input;
    input.Add("kalem\t220\t35\t25\t10.").Add("0", 100u << 20).Add("\n");  // 100 MiB number
    input.Add("kalem").Add("\t", 20u << 20).Add("\n");                    // 20 Mi empty fields
    input.Add("x", 50u << 20).Add("\tbas\r\n");                           // 50 MiB name
    input.Add("bas\t6\t500\t4\n");
    EXPECT_TRUE(calc.Feed([&] { return input.Next(); }));
    ExpectExit(calc, 2);
    EXPECT_EQ(calc.Out(),
              "1.0838mH\n"
              "error: kalem takes 4 inputs, got 20971520\n"
              "error: unknown calculator '" +
                  std::string(40, 'x') +
                  "...'\n"
                  " L = 1.27 mH\n");
}

// Read from a file, the input comes in blocks of 64 KiB: a CR, a TAB or a
// line's end right at a block's end means the same as anywhere else.
TEST(BatchStream, LinesAcrossReadingBlocks) {
    // Of this process alone: the suites of several builds may run at once.
    const std::string path =
        ::testing::TempDir() + "kordax-batch-blocks-" + std::to_string(getpid()) + ".txt";
    const std::size_t kBlock = 1 << 16;
    const struct {
        std::string around;  // the bytes that stand at kBlock - 1 and on
        std::string last;    // the answer to that line
    } cases[] = {
        {"\r\n", "error: empty request"},
        {"\rx\n", "error: unknown calculator '\\x0dx'"},
        {"x\r\n", "error: unknown calculator 'x'"},
        {"\tx\n", "error: unknown calculator ''"},
        {"\n\n", "error: empty request\nerror: empty request"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        {
            FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            const std::string lines(kBlock - 1, '\n');  // empty requests up to the block's end
            std::fwrite(lines.data(), 1, lines.size(), f);
            std::fwrite(c.around.data(), 1, c.around.size(), f);
            std::fputs("bas\t6\t500\t4\r\n", f);
            std::fclose(f);
        }
        Calc calc({"--batch"}, Launch{.input = path.c_str()});
        calc.CloseInput();
        ExpectExit(calc, 2);
        std::string expected;
        for (std::size_t i = 0; i < kBlock - 1; ++i) expected += "error: empty request\n";
        EXPECT_TRUE(calc.Out() == expected + c.last + "\n L = 1.27 mH\n")
            << "ends with: "
            << calc.Out().substr(calc.Out().size() - std::min<std::size_t>(80, calc.Out().size()));
    }
    std::remove(path.c_str());
}

// Output that cannot be written ends the run at once with status 3, also when
// SIGPIPE does not end it, however much input is still coming.
TEST(BatchStream, StopsAtTheFirstFailedWrite) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const std::string request = "kalem\t220\t35\t25\t10\n";
    for (const char* output : {"closed pipe", "/dev/full"}) {
        SCOPED_TRACE(output);
        const bool full = output[0] == '/';
        Calc calc({"--batch"}, Launch{.ignoreSigpipe = true, .output = full ? output : nullptr});
        bool closed = false;
        // Endless input; the reader of a pipe goes away after the first answer
        // (`| head -n 1`).
        calc.Feed([&] { return std::string_view(request); },
                  [&] {
                      if (!full && !closed && calc.Out().find('\n') != std::string::npos) {
                          calc.CloseOutput();
                          closed = true;
                      }
                      return false;
                  });
        ExpectExit(calc, 3);
        EXPECT_EQ(calc.Err(), "kordax-calc: cannot write standard output\n");
    }
}

// A program that writes one request and waits for its answer gets it before
// it writes the next.
TEST(BatchStream, AnswersACoProcessAtOnce) {
    Calc calc({"--batch"});
    const struct {
        const char* request;
        const char* answer;
    } exchanges[] = {
        {"kalem\t220\t35\t25\t10\n", "1.0838mH\n"},
        {"bas\t6\t0\t4\r\n", "Floating point division by zero.\n"},
        {"woofer\n", "error: unknown calculator 'woofer'\n"},
        {"bas\t6\t500\t4\n", " L = 1.27 mH\n"},
    };
    std::string expected;
    std::size_t lines = 0;
    for (const auto& e : exchanges) {
        ASSERT_TRUE(calc.Send(e.request));
        expected += e.answer;
        ASSERT_TRUE(calc.AwaitLines(++lines)) << "no answer to " << e.request;
        EXPECT_EQ(calc.Out(), expected);
    }
    calc.CloseInput();
    ExpectExit(calc, 2);
}

// An unknown name is repeated as printable UTF-8, cut between characters.
TEST(BatchStream, EchoedNamesArePrintable) {
    const std::string a39(39, 'a');
    std::string sha41;
    for (int i = 0; i < 41; ++i) sha41 += "\u0448";
    const struct {
        std::vector<std::string> args;
        std::string message;  // after "kordax-calc: "
    } cases[] = {
        {{"\x1b[2J\x1b[31m", "6", "1", "2"}, "unknown calculator '\\x1b[2J\\x1b[31m'"},
        {{"a\rb\x7f\x01"}, "unknown calculator 'a\\x0db\\x7f\\x01'"},
        {{"\xc2\x9b"
          "31m"},
         "unknown calculator '\\u009b31m'"},                                    // the C1 CSI
        {{"\xff\xc3x\xe2\x82"}, "unknown calculator '\\xff\\xc3x\\xe2\\x82'"},  // not UTF-8
        {{a39 + "\u010d\u0107"}, "unknown calculator '" + a39 + "\u010d...'"},
        {{sha41}, "unknown calculator '" + sha41.substr(0, 80) + "...'"},
        {{sha41.substr(0, 80)}, "unknown calculator '" + sha41.substr(0, 80) + "'"},
        {{"bas", "\x1b]0;x\x07"}, "bas: unknown page '\\x1b]0;x\\x07' (6 or 12)"},
        {{"-\x1b"}, "unknown option '-\\x1b'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Calc calc(c.args);
        calc.CloseInput();
        ExpectExit(calc, 2);
        EXPECT_EQ(calc.Err().substr(0, calc.Err().find('\n')), "kordax-calc: " + c.message);
    }

    // A batch line can carry what no argument can: NUL.
    Calc batch({"--batch"});
    const std::string line("a\0b\t6\t1\t2\n", 10);
    bool sent = false;
    batch.Feed(
        [&] { return std::exchange(sent, true) ? std::string_view() : std::string_view(line); });
    ExpectExit(batch, 2);
    EXPECT_EQ(batch.Out(), "error: unknown calculator 'a\\x00b'\n");
}

}  // namespace
