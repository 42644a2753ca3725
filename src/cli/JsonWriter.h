#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A writer for the one JSON object `calc --json` prints, straight to a stream through a buffer: keys
// in the order they are added, reals in the shortest form that reads back to the same double, and
// non-finite reals as the strings "inf", "-inf", "nan". Keys are the program's own names and are
// written as they are, without escaping.
class JsonWriter {
public:
    explicit JsonWriter(std::FILE* out);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject(std::string_view key = {});
    void EndObject();
    void BeginArray(std::string_view key);
    void EndArray();
    void Int(std::string_view key, int value);
    void Real(std::string_view key, double value);
    void String(std::string_view key, std::string_view value);
    void Bool(std::string_view key, bool value);
    void Null(std::string_view key);
    void Newline() { buf_ += '\n'; }

    // Hands the rest of the buffer to the stream and flushes it; false when any write failed.
    bool Finish();

private:
    void Key(std::string_view key);
    void Quoted(std::string_view text);
    void Indent();
    void FlushIfFull();

    std::FILE* out_;
    std::string buf_;
    bool first_ = true;
    bool started_ = false;
    bool failed_ = false;
    int depth_ = 0;
};
