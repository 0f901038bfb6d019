// Unsigned arithmetic that stops at the type's largest value instead of
// wrapping, for size estimates that must never come out small.
#pragma once

#include <concepts>
#include <limits>

namespace orvant {

template <std::unsigned_integral T>
constexpr T SaturatingAdd(T a, T b) noexcept {
    const T sum = static_cast<T>(a + b);
    return sum < a ? std::numeric_limits<T>::max() : sum;
}

template <std::unsigned_integral T>
constexpr T SaturatingMul(T a, T b) noexcept {
    if (a != 0 && b > std::numeric_limits<T>::max() / a)
        return std::numeric_limits<T>::max();
    return static_cast<T>(a * b);
}

}  // namespace orvant
