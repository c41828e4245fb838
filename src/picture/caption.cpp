#include "picture/caption.h"

namespace pc {

const std::string &Caption::text(std::string_view name) const {
    static const std::string none;
    for (const auto &[n, t] : texts)
        if (n == name) return t;
    return none;
}

void Caption::set(std::string_view name, std::string value) {
    for (auto &[n, t] : texts)
        if (n == name) {
            t = std::move(value);
            return;
        }
    texts.emplace_back(std::string(name), std::move(value));
}

} // namespace pc
