#pragma once

#include <string>
#include <string_view>

namespace dunmalet {

// A short text composed of pieces and numbers ("КП-" and a mark, a mass and "кг"). One label is
// reused for every text of an export, so composing a text costs no allocation once it has grown.
class Label {
public:
    Label& Clear()
    {
        buf_.clear();
        return *this;
    }
    Label& Str(std::string_view s)
    {
        buf_ += s;
        return *this;
    }
    // "%d" ("%Wd" with a width) of any integer, also a product of counts beyond 32 bits.
    Label& Int(long long value, int width = 0);
    // "%W.Nf"; width 0 is "%.Nf".
    Label& Fixed(double value, int width, int decimals);

    operator std::string_view() const { return buf_; }

private:
    std::string buf_;
};

}  // namespace dunmalet
