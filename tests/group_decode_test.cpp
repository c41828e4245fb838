// The group codes read back from their channel bits (codes/group_decode.h): every data the
// encoders write comes back, and a word of no table, or bits too few for a word, come back '?'.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes/code.h"
#include "codes/group_decode.h"

namespace {

std::vector<short> bits_of(const std::string &s) {
    std::vector<short> bits;
    for (char c : s)
        if (c == '0' || c == '1') bits.push_back(c == '1' ? 1 : 0);
    return bits;
}

using Decoder = std::string (*)(std::span<const short>);

struct Group {
    const char *code;
    Decoder decoded;
};
const Group groups[] = {{"GCR", gcr_decoded}, {"RLL27", rll27_decoded}, {"RLL17", rll17_decoded}};

// Every data of 1 to 12 bits, with runs of any length: the padded data back, the padding's 0s.
TEST(GroupDecode, GivesBackEveryDataItsEncoderWrites) {
    for (const Group &g : groups) {
        const Code &code = *code_named(g.code);
        for (int n = 1; n <= 12; n++)
            for (int v = 0; v < (1 << n); v++) {
                std::string data;
                for (int i = 0; i < n; i++) data += (v >> i & 1) ? '1' : '0';
                const std::vector<short> channel = code.encode(bits_of(data));
                const std::string back = g.decoded(channel);
                ASSERT_EQ(back.size(), channel.size() * code.data / code.channel) << g.code;
                ASSERT_EQ(back.substr(0, data.size()), data) << g.code;
                ASSERT_EQ(back.substr(data.size()), std::string(back.size() - data.size(), '0'))
                    << g.code << " " << data;
            }
    }
}

// The channel bits a word apart, for reading; the blanks are not bits.
TEST(GroupDecode, AWordOfNoTableOrTooFewBitsComeBackUnread) {
    struct Case {
        Decoder decoded;
        const char *channel, *data;
    };
    for (Case c : {
             Case{gcr_decoded, "00000 11001", "????0000"}, // 00000 is no value's word
             Case{gcr_decoded, "11001 11", "0000?"},       // two bits over a word
             Case{rll27_decoded, "0000 0100", "??10"},     // none matches: four bits on
             Case{rll27_decoded, "0100 10", "10?"},        // 10 is no word's start
             Case{rll27_decoded, "000100 0001", "000??"},  // 0001 too short for 000100
             Case{rll17_decoded, "111 101000", "??0000"},  // 111 is no pair's word
             Case{rll17_decoded, "010000", "1001"},        // x00y, x and y 1
             Case{rll17_decoded, "000 010", "??11"},       // 000 alone is no word
             Case{rll17_decoded, "101 00", "00?"},         // two bits over a triple
         })
        EXPECT_EQ(c.decoded(bits_of(c.channel)), c.data) << c.channel;
}

} // namespace
