// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "core/numtext.h"

#include "core/extended.h"
#include "core/lab_error.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace core {

namespace {

constexpr int extendedDigits = 18;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// |value| as 18 significant decimal digits and the exponent E for which
// |value| = 0.d1..d18 * 10^E. The value is finite and not zero.
void decimalDigits(long double value, std::string &digits, int &exponent)
{
    // d.ddddddddddddddddde-dddd fits with room to spare, the largest and the
    // smallest subnormal long double included.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", extendedDigits - 1, std::fabs(value));
    digits.clear();
    const char *p = buf;
    for (; *p && *p != 'e'; ++p) {
        if (isDigit(*p))
            digits += *p;
    }
    exponent = std::atoi(p + 1) + 1;
}

} // namespace

std::string formatGeneral(long double value, int precision, std::string_view separator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    // The digits available are those of the extended value.
    precision = std::clamp(precision, 1, extendedDigits);

    std::string all;
    int e = 0;
    decimalDigits(value, all, e);

    std::string digits = all.substr(0, precision);
    if (precision < extendedDigits && all[precision] >= '5') {
        int i = precision - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            // A carry out of the first digit: 99..9 became 00..0, so the
            // digits are 1 followed by zeros, one place further left.
            digits[0] = '1';
            ++e;
        } else {
            ++digits[i];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int n = static_cast<int>(digits.size());

    std::string text = value < 0 ? "-" : "";
    if (e >= -3 && e <= precision) {
        if (e <= 0) {
            text += "0";
            text += separator;
            text.append(-e, '0');
            text += digits;
        } else {
            text += digits.substr(0, e);
            if (n < e)
                text.append(e - n, '0');
            if (n > e) {
                text += separator;
                text += digits.substr(e);
            }
        }
    } else {
        text += digits[0];
        if (n > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    }
    return text;
}

long double readExtended(std::string_view text, std::string_view separator)
{
    const auto fail = [&] { return LabError(messages::invalidNumber(std::string(text))); };
    const size_t len = text.size();
    size_t i = 0;
    while (i < len && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < len && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    std::string mantissa;
    int fractionDigits = 0;
    bool taken = false;
    while (i < len && isDigit(text[i])) {
        mantissa += text[i++];
        taken = true;
    }
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
        i += separator.size();
        taken = true;
        while (i < len && isDigit(text[i])) {
            mantissa += text[i++];
            ++fractionDigits;
        }
    }
    if (!taken)
        throw fail();

    int exponent = 0;
    if (i < len && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < len && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        while (i < len && isDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }

    while (i < len && text[i] == ' ')
        ++i;
    if (i != len)
        throw fail();

    if (mantissa.empty())
        return 0;
    // Digits and an exponent only: strtold reads this the same in every C locale.
    const std::string decimal = mantissa + "e" + std::to_string(exponent - fractionDigits);
    long double value = std::strtold(decimal.c_str(), nullptr);
    if (std::isinf(value))
        throw fail();
    return negative ? -value : value;
}

double readNumber(std::string_view text, std::string_view separator)
{
    return ext::round(readExtended(text, separator));
}

} // namespace core
