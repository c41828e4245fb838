/*
 * Packs each group of up to three bytes into 24 bits and cuts those into four 6-bit indexes.
 */
#include "quiz_files/base64.h"

std::string base64(const std::string &bytes) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t k = 0; k < bytes.size(); k += 3) {
        const size_t left = bytes.size() - k;
        unsigned v = static_cast<unsigned char>(bytes[k]) << 16;
        if (left > 1) v |= static_cast<unsigned char>(bytes[k + 1]) << 8;
        if (left > 2) v |= static_cast<unsigned char>(bytes[k + 2]);
        out += alphabet[v >> 18 & 63];
        out += alphabet[v >> 12 & 63];
        // One byte left over, such as 'M' (0x4D), gives indexes 19 and 16, then padding: "TQ==".
        out += left > 1 ? alphabet[v >> 6 & 63] : '=';
        out += left > 2 ? alphabet[v & 63] : '=';
    }
    return out;
}
