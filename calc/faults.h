// Arithmetic faults of the calculators.
//
// A fault ends a calculation at the step where it arises; nothing catches it
// inside calc/. The windows' default exception handling shows what() followed
// by "." in a message box; kordax-calc prints the same text.
#pragma once

#include <stdexcept>

namespace kordax {

// Base of the three faults; what() is the fixed message without the final ".".
class EMathError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A non-zero quantity divided by 0.
class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

// 0 divided by 0.
class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// A number that reaches 2^127 when it is rounded to a Real.
class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace kordax
