// The group codes as --group --print writes them: decoded by tables of the tests' own they give
// back the data and the padding that completes the last word, and they keep the run lengths
// each code is made for; the first lines are the eight codes' own.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "flow/program.h"
#include "support/fakes.h"
#include "support/run.h"
#include "support/stores_fixture.h"
#include "views/program.h"

namespace {

std::map<std::string, std::string> printed(const std::string &bits, bool group) {
    fresh_stores({});
    FakePlatform fake("");
    EXPECT_EQ(program({.bits = bits,
                       .screen = group ? ScreenId::group : ScreenId::codes,
                       .texts = {.print = true}}),
              0);
    std::map<std::string, std::string> lines;
    std::istringstream in(FakePlatform::output);
    for (std::string line; std::getline(in, line);) {
        EXPECT_EQ(line.find_first_not_of(' ', line.find(' ')), 6u) << line << ": 6 columns";
        lines[line.substr(0, line.find(' '))] = line.size() > 6 ? line.substr(6) : "";
    }
    return lines;
}

// Reads a whole word of table at the front of channel; its data, or "?" when none fits.
std::string take(std::string &channel, const std::map<std::string, std::string> &table) {
    for (const auto &[word, data] : table)
        if (channel.rfind(word, 0) == 0) {
            channel.erase(0, word.size());
            return data;
        }
    channel.clear();
    return "?";
}

const std::map<std::string, std::string> gcr_words = {
    {"11001", "0000"}, {"11011", "0001"}, {"10010", "0010"}, {"10011", "0011"},
    {"11101", "0100"}, {"10101", "0101"}, {"10110", "0110"}, {"10111", "0111"},
    {"11010", "1000"}, {"01001", "1001"}, {"01010", "1010"}, {"01011", "1011"},
    {"11110", "1100"}, {"01101", "1101"}, {"01110", "1110"}, {"01111", "1111"}};
const std::map<std::string, std::string> rll27_words = {
    {"0100", "10"},    {"1000", "11"},       {"000100", "000"},   {"100100", "010"},
    {"001000", "011"}, {"00100100", "0010"}, {"00001000", "0011"}};
// The six-bit words first: each begins with the pair word of its first two data bits.
const std::map<std::string, std::string> rll17_fours = {
    {"101000", "0000"}, {"100000", "0001"}, {"001000", "1000"}, {"010000", "1001"}};
const std::map<std::string, std::string> rll17_pairs = {
    {"101", "00"}, {"100", "01"}, {"001", "10"}, {"010", "11"}};

// The data of the channel bits, word by word; the words' data lengths in lengths.
std::string decoded(std::string channel, const std::string &code, std::vector<size_t> &lengths) {
    std::string data;
    while (!channel.empty()) {
        std::string word = "?";
        if (code == "GCR") word = take(channel, gcr_words);
        if (code == "RLL27") word = take(channel, rll27_words);
        if (code == "RLL17") {
            std::string four = channel;
            word = take(four, rll17_fours);
            if (word != "?")
                channel = four;
            else
                word = take(channel, rll17_pairs);
        }
        data += word;
        lengths.push_back(word.size());
    }
    return data;
}

// The counts of 0s between neighbouring 1s, and the longest run of 0s anywhere.
struct Runs {
    size_t least = 99, most = 0, longest = 0;
};
Runs runs(const std::string &channel) {
    Runs r;
    size_t zeros = 0;
    bool seen_one = false;
    for (char c : channel) {
        if (c == '1') {
            if (seen_one) r.least = std::min(r.least, zeros), r.most = std::max(r.most, zeros);
            seen_one = true;
            zeros = 0;
        } else {
            r.longest = std::max(r.longest, ++zeros);
        }
    }
    return r;
}

// Every check on one sequence, its failures named by it.
void check(const std::string &bits) {
    SCOPED_TRACE(bits);
    std::map<std::string, std::string> group = printed(bits, true), eight = printed(bits, false);
    ASSERT_EQ(group.size(), 6u);
    EXPECT_EQ(group["SECV."], bits);
    EXPECT_EQ(group["NRZI"], eight["NRZI"]);
    EXPECT_EQ(group["MFM"], eight["MFM"]);
    const size_t n = bits.size();

    std::vector<size_t> lengths;
    std::string data = decoded(group["GCR"], "GCR", lengths);
    EXPECT_EQ(data, bits + std::string((4 - n % 4) % 4, '0'));
    EXPECT_LE(runs(group["GCR"]).longest, 2u);

    lengths.clear();
    data = decoded(group["RLL27"], "RLL27", lengths);
    ASSERT_GE(data.size(), n);
    EXPECT_EQ(data.substr(0, n), bits);
    EXPECT_EQ(data.substr(n), std::string(data.size() - n, '0')) << "the padding is 0 bits";
    EXPECT_LT(data.size() - n, lengths.back()) << "the padding lies in the last word";
    Runs r27 = runs(group["RLL27"]);
    if (r27.least != 99) {
        EXPECT_GE(r27.least, 2u);
    }
    EXPECT_LE(r27.most, 7u);

    lengths.clear();
    data = decoded(group["RLL17"], "RLL17", lengths);
    EXPECT_EQ(data, bits + std::string(n % 2, '0'));
    Runs r17 = runs(group["RLL17"]);
    if (r17.least != 99) {
        EXPECT_GE(r17.least, 1u);
    }
    EXPECT_LE(r17.most, 7u);
}

bool valid(const std::string &bits) {
    return bits.find("0000") == std::string::npos && bits.find("1111") == std::string::npos;
}

TEST(GroupCodes, EverySequenceUpToTwelveBitsDecodesAndKeepsItsRunLengths) {
    int sequences = 0;
    for (size_t n = 1; n <= 12; n++)
        for (unsigned v = 0; v < (1u << n); v++) {
            std::string bits;
            for (size_t k = 0; k < n; k++) bits += (v >> (n - 1 - k)) & 1 ? '1' : '0';
            if (!valid(bits)) continue;
            check(bits);
            sequences++;
            if (HasFailure()) return;
        }
    EXPECT_GT(sequences, 4000);
}

TEST(GroupCodes, LongerSequencesDecodeAndKeepTheirRunLengths) {
    std::mt19937 random(20240);
    for (int k = 0; k < 3000 && !HasFailure(); k++) {
        std::string bits;
        size_t n = 13 + random() % 8;
        while (bits.size() < n) {
            bits += random() % 2 ? '1' : '0';
            if (!valid(bits)) bits.pop_back();
        }
        check(bits);
    }
}

// The tables worked by hand on the README's sequence, from the command line.
TEST(GroupCodes, TheWorkedExampleFromTheCommandLine) {
    RunResult r = run_linecodes({"--bits=10110001", "--display=none", "--group", "--print"}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "SECV. 10110001\n"
                     "NRZI  0111100111111110\n"
                     "MFM   0111100111001110\n"
                     "GCR   0101111011\n"         // 1011 0001
                     "RLL27 010010000001000100\n" // 10 11 000 1(0)
                     "RLL17 001010100000\n");     // 10 11 0001
    RunResult odd = run_linecodes({"--bits=1", "--display=none", "--group", "--print"}, "");
    EXPECT_EQ(odd.out, "SECV. 1\nNRZI  01\nMFM   01\nGCR   11010\nRLL27 0100\nRLL17 001\n");
}

} // namespace
