/*
 * Finds a caption's texts by name, making a deferred one from its bits at the first read and
 * keeping it for later reads.
 */
#include "picture/caption.h"

namespace pc {

const std::string &Caption::Named::value() const {
    if (make) {
        made = make(bits);
        make = nullptr;
    }
    return made;
}

const std::string &Caption::text(std::string_view name) const {
    // Static, since an unknown name returns a reference that must outlive the call.
    static const std::string none;
    for (const Named &t : texts)
        if (t.name == name) return t.value();
    return none;
}

void Caption::set(std::string_view name, std::string value) {
    for (Named &t : texts)
        if (t.name == name) {
            // Replaces the whole entry, so a pending make goes too and cannot overwrite the new
            // value.
            t = Named(t.name, std::move(value));
            return;
        }
    texts.emplace_back(std::string(name), std::move(value));
}

} // namespace pc
