// The longest text anywhere in the calculator, the limit of the original
// platform's strings: an edit box holds at most this many characters (and
// StrToReal reads no more), RealToStr's width goes up to it and its text never
// exceeds it, and the application hint and every long hint are cut to it.
#pragma once

#include <cstddef>

namespace kordax {

inline constexpr std::size_t kMaxText = 255;

}  // namespace kordax
