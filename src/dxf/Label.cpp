/*
 * Appends numbers, padded on the left, to a label's text.
 */
#include "dxf/Label.h"

#include <charconv>

#include "model/NumberFormat.h"

namespace dunmalet {

Label& Label::Int(long long value, int width)
{
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    if (r.ptr - buf < width) buf_.append(static_cast<size_t>(width - (r.ptr - buf)), ' ');
    buf_.append(buf, r.ptr);
    return *this;
}

Label& Label::Fixed(double value, int width, int decimals)
{
    numberformat::AppendFixedRight(buf_, value, width, decimals);
    return *this;
}

}  // namespace dunmalet
