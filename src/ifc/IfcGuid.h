#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dunmalet {

// The 22-character global identifiers of a model: the same project gives the same identifiers on
// every export, so that two exports can be compared, and no two objects of one file share one.
class IfcGuids {
public:
    explicit IfcGuids(std::string_view seed);
    std::string Next();
    // The same into out, without allocating.
    void Next(char (&out)[22]);

    // A 128-bit number in the base-64 form of IFC identifiers, most significant digit first.
    static std::string Encode(std::uint64_t high, std::uint64_t low);
    static void Encode(std::uint64_t high, std::uint64_t low, char (&out)[22]);

private:
    std::uint64_t seed_;
    std::uint64_t counter_ = 0;
};

}  // namespace dunmalet
