#pragma once

// The one error type of the program: its message is what the student reads in
// the error box (the box adds the closing full stop by its own rule).

#include <stdexcept>
#include <string>

namespace core {

class LabError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

namespace messages {
inline std::string invalidNumber(const std::string &text)
{
    return "'" + text + "' is not a valid floating point value";
}
inline constexpr const char *divisionByZero = "Floating point division by zero";
inline constexpr const char *invalidOperation = "Invalid floating point operation";
inline constexpr const char *overflow = "Floating point overflow";
inline constexpr const char *axisMaximum = "Axis Maximum Value must be >= Minimum";
inline constexpr const char *clipboard = "Cannot open clipboard";
} // namespace messages

} // namespace core
