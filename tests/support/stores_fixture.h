// Fresh stores for each test case: every store at zero, as when the program starts.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "codes/stores.h"
#include "draw/graph.h"
#include "flow/program.h"

template <std::size_t N> void fill_store(short (&s)[N], short v) {
    std::fill(s, s + N, v);
}

// Zeroes every store, then puts bits into secv from position 0.
inline void fresh_stores(const std::vector<short> &bits) {
    clear_stores();
    std::copy(bits.begin(), bits.end(), secv);
}

// Every entry of a store, so that a comparison covers the trailing entries too.
template <std::size_t N> std::array<short, N> whole(const short (&s)[N]) {
    std::array<short, N> a{};
    std::copy(s, s + N, a.begin());
    return a;
}

// An expected store: the leading entries given, zero everywhere after them.
template <std::size_t N> std::array<short, N> padded(const std::vector<short> &lead) {
    std::array<short, N> a{};
    std::copy_n(lead.begin(), std::min(lead.size(), N), a.begin());
    return a;
}

inline std::vector<short> repeated(const std::vector<short> &part, int times) {
    std::vector<short> v;
    for (int k = 0; k < times; k++) v.insert(v.end(), part.begin(), part.end());
    return v;
}

inline std::vector<short> joined(std::initializer_list<std::vector<short>> parts) {
    std::vector<short> v;
    for (const auto &p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}
