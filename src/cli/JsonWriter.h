#pragma once

#include <string>
#include <string_view>

// A minimal writer for the one JSON object `calc --json` prints: keys in the order they are added,
// reals with 17 significant digits and non-finite reals as the strings "inf", "-inf", "nan".
class JsonWriter {
public:
    void BeginObject(std::string_view key = {});
    void EndObject();
    void BeginArray(std::string_view key);
    void EndArray();
    void Int(std::string_view key, int value);
    void Real(std::string_view key, double value);
    void String(std::string_view key, std::string_view value);

    const std::string& Text() const { return out_; }

private:
    void Key(std::string_view key);
    void Quoted(std::string_view text);

    std::string out_;
    bool first_ = true;
    int depth_ = 0;
};
