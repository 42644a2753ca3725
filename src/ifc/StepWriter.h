#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dunmalet {

class ByteOutput;

// Writes the data section of an exchange-structure file (ISO 10303-21) as it is made: entity
// instances "#n=NAME(arguments);" numbered from 1, in pieces of about a megabyte. Arguments are
// appended in order; lists and typed values are opened and closed around theirs.
class StepWriter {
public:
    explicit StepWriter(ByteOutput& out);

    // Text outside any instance: the header, the section keywords.
    void Line(std::string_view text);

    // Starts the next instance and returns its number.
    int Begin(std::string_view entity);
    void End();

    StepWriter& Ref(int id);
    // Optional references: 0 writes "$".
    StepWriter& RefOrNull(int id) { return id ? Ref(id) : Null(); }
    StepWriter& Str(std::string_view utf8);
    StepWriter& Real(double value);
    StepWriter& Int(long long value);
    StepWriter& Enum(std::string_view name);  // ".NAME."
    StepWriter& Bool(bool value) { return Enum(value ? "T" : "F"); }
    StepWriter& Null();                       // "$"
    StepWriter& Derived();                    // "*"
    StepWriter& Open();                       // a list
    StepWriter& Typed(std::string_view type); // "TYPE(" of a typed value
    StepWriter& Close();

    // Writes what is still held; false when any write failed.
    bool Flush();
    bool Failed() const { return failed_; }

    // A string as the exchange structure encodes it: ' and \ doubled, characters outside printable
    // ASCII as \X2\…\X0\ in UTF-16, control characters as blanks.
    static void AppendString(std::string& out, std::string_view utf8);
    // A real as the exchange structure writes it: always with a decimal point, exponent "E".
    static void AppendReal(std::string& out, double value);

private:
    void Separate();
    void FlushIfFull();

    ByteOutput& out_;
    std::string buf_;
    int next_ = 1;
    bool comma_ = false;
    bool failed_ = false;
};

}  // namespace dunmalet
