// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The group's random numbers, written out here so that the same seed gives
// the same variants with every compiler and standard library: SplitMix64
// spreads the seed over the state of xoshiro256**, and a uniform double in
// [0, 1) is the top 53 bits of a draw times 2^-53. Nothing here uses the
// standard library's distributions, whose output differs between
// implementations.

#include <array>
#include <cstdint>

namespace group {

class Random
{
  public:
    explicit Random(std::uint64_t seed)
    {
        for (std::uint64_t &word : m_state)
            word = splitMix64(seed);
    }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotl(m_state[3], 45);
        return result;
    }

    // In [0, 1), a multiple of 2^-53: exact in every double arithmetic.
    double uniform() { return double(next() >> 11) * 0x1.0p-53; }
    // In [low, high].
    double between(double low, double high) { return low + uniform() * (high - low); }
    // 0 .. count - 1 (count > 0), without the bias of a plain remainder.
    std::uint64_t below(std::uint64_t count)
    {
        const std::uint64_t limit = ~std::uint64_t(0) - ~std::uint64_t(0) % count;
        std::uint64_t draw = next();
        while (draw >= limit)
            draw = next();
        return draw % count;
    }

    static std::uint64_t splitMix64(std::uint64_t &x)
    {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

  private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<std::uint64_t, 4> m_state{};
};

} // namespace group
