#include "libs/shared_library.h"

#include <cstdio>
#include <dlfcn.h>

#include "texts/texts.h"

namespace pc {

bool SharedLibrary::available() {
    if (!tried_) {
        tried_ = true;
        // Functions are bound at their first call, as for a library linked in.
        handle_ = dlopen(soname_, RTLD_LAZY | RTLD_LOCAL);
        if (!handle_) why_ = dlerror();
    }
    return handle_ != nullptr;
}

void *SharedLibrary::symbol(const char *name) {
    if (!available()) {
        if (!told_)
            std::fprintf(stderr, "%s\n", text(Text::library_missing, {soname_, why_}).c_str());
        told_ = true;
        return nullptr;
    }
    void *function = dlsym(handle_, name);
    if (!function)
        std::fprintf(stderr, "%s\n", text(Text::library_function_missing, {soname_, name}).c_str());
    return function;
}

} // namespace pc
