// Readable names for table-driven cases: the case's `what`, in letters, digits and underscores.
#pragma once
#include <cctype>
#include <string>

#include <gtest/gtest.h>

template <class Case> std::string case_name(const testing::TestParamInfo<Case> &info) {
    std::string name;
    for (const char *c = info.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name + "_" + std::to_string(info.index);
}
