#pragma once

#include <cctype>
#include <string>

// Names a parameterised test after its case's description: every character that
// GoogleTest does not allow in a name becomes an underscore.
struct CaseName {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo& info) const
    {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    }
};

// Names a parameterised test whose parameter is the seed of its random input.
struct SeedName {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo& info) const
    {
        return "Seed" + std::to_string(info.param);
    }
};
