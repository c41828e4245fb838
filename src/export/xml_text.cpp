/*
 * Each input byte is looked at once, so the & of an entity just added is never escaped again.
 */
#include "export/xml_text.h"

std::string xml_escaped(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}
