// Bytes as base64 (RFC 4648), for a picture held inside a text file.
#pragma once
#include <string>

// The bytes in base64's alphabet, four characters for every three bytes, padded with '=', on
// one line.
std::string base64(const std::string &bytes);
