// A shared library opened at the first use of one of its functions, so that a run that never
// needs a window, a picture in the terminal or a tone never loads what they are made of, and
// starts quickly and small. load_sdl.cpp and load_chafa.cpp are built on it.
#pragma once

namespace pc {

class SharedLibrary {
  public:
    explicit constexpr SharedLibrary(const char *soname) : soname_(soname) {}
    // The function of that name, or null when the library or the function cannot be had;
    // what is missing is said on standard error, a missing library once.
    void *symbol(const char *name);
    // Whether the library is there, without a word; opens it if it was not yet.
    bool available();

  private:
    const char *soname_;
    void *handle_ = nullptr;
    bool tried_ = false;
    bool told_ = false;    // that the library cannot be loaded
    const char *why_ = ""; // dlerror's account of it
};

} // namespace pc

// Defines the library's function `name`, declared in its header, as a call of the real one; or,
// when that cannot be had, as a call that returns `missing` (nothing, for a function that
// returns nothing). A parameter list that differs from the header's declares another function,
// and the program then fails to link: the two cannot drift apart.
#define PC_FORWARD(library, name, missing, params, args)                                           \
    auto name params->decltype(name args) {                                                        \
        static const auto real = reinterpret_cast<decltype(&name)>(library.symbol(#name));         \
        if (!real) return missing;                                                                 \
        return real args;                                                                          \
    }
