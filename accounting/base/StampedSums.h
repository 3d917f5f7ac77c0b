#pragma once
// The exact sums of a few cells of one line and when each was last stored. Storing into a cell
// moves it to the end of the line's cells, so the added-up rebuilds write their sums in the order
// of these stamps and leave the cells where storing every amount one by one leaves them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>

template <std::size_t N> struct StampedSums {
    std::int64_t sum[N] = {};
    std::uint64_t touched[N] = {}; // when last stored; 0: never

    // The cells by their last stores, those never stored first, ties in index order.
    std::array<int, N> Order() const {
        std::array<int, N> order;
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return touched[a] < touched[b]; });
        return order;
    }
};
