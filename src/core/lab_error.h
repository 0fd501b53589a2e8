// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The one error type of the program: its message is what the student reads in
// the error box (the box adds the closing full stop by its own rule). The
// message is kept as a whole string: it may quote a text that holds a NUL
// character, which what() as a C string would cut short.

#include <memory>
#include <stdexcept>
#include <string>

namespace core {

class LabError : public std::runtime_error
{
  public:
    explicit LabError(const std::string &message)
        : std::runtime_error(message), m_message(std::make_shared<const std::string>(message))
    {
    }
    explicit LabError(const char *message) : LabError(std::string(message)) {}

    const std::string &message() const noexcept { return *m_message; }

  private:
    // Shared, so that copying the error cannot throw.
    std::shared_ptr<const std::string> m_message;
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
