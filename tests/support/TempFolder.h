/*
 * Claims a fresh, randomly numbered directory on construction and deletes it on destruction, so
 * paths taken from the object die with it.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

// A folder of the test's own under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "dunmalet-test-")
    {
        std::random_device seed;
        std::mt19937_64 rng(seed());
        for (;;) {
            path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(rng() % 1000000000));
            // False means the folder already exists: another number is drawn rather than sharing
            // it; other failures throw.
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // A copy's destructor would delete the folder while the original still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
