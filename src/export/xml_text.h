// Text as XML character data, for the files that carry the program's words inside XML.
#pragma once
#include <string>

// The text with &, < and > written as XML's entities; everything else as it is.
std::string xml_escaped(const std::string &text);
