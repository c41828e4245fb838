// Every sequence of 1 to most bits, as the tests walk them: all of them, or only those the run
// rule takes (no four equal bits in a row).
#pragma once
#include <vector>

inline std::vector<std::vector<short>> every_sequence(int most, bool run_rule = true) {
    std::vector<std::vector<short>> all;
    for (int n = 1; n <= most; n++)
        for (int v = 0; v < (1 << n); v++) {
            std::vector<short> bits;
            for (int i = 0; i < n; i++) bits.push_back(short(v >> (n - 1 - i) & 1));
            bool run = false;
            for (int i = 3; i < n; i++)
                run |= bits[i] == bits[i - 1] && bits[i] == bits[i - 2] && bits[i] == bits[i - 3];
            if (!run || !run_rule) all.push_back(bits);
        }
    return all;
}
