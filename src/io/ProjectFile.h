#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/ProjectSettings.h"
#include "model/Section.h"

namespace dunmalet {

class Progress;
class Project;

// The project file (.dml): a little-endian header with the settings, then one 92-byte record of
// inputs per section. Results are not stored; reading calculates every section again.
enum class SaveOutcome { NothingToSave, Cancelled, CannotCreate, Written };
enum class OpenOutcome { Cancelled, CannotOpen, WrongFormat, Read };

constexpr int kSectionRecordSize = 92;
// The length of the file that the header at the start of `data` describes: the header with its
// order number and every section record. Nothing when the first 18 bytes are missing or hold a
// negative count, a negative text length or an order number longer than the settings dialog takes.
std::optional<std::uint64_t> DeclaredFileSize(const std::uint8_t* data, size_t size);

// The bytes of the file for a project, settings and sections in list order.
std::string SerializeProject(const Project& project);

// What a file holds, once it has passed every check.
struct ProjectFileContent {
    ProjectSettings settings;
    std::vector<std::unique_ptr<Section>> sections;  // inputs only, results zero
};
// Empty when the bytes are not a project the program could have written: wrong magic, short header,
// a count below 0 or beyond the data, an order number longer than the dialog takes, or a value
// outside what the dialogs accept.
std::optional<ProjectFileContent> ParseProject(const std::uint8_t* data, size_t size);

// Writes the project atomically; on success fileName becomes the name of the file. A project without
// sections is NothingToSave.
SaveOutcome SaveProjectToPath(Project& project, const std::string& path);
// Checks the bytes completely; only a valid file replaces the settings and sections, after which the
// material values and every section are calculated. False (project untouched) for an invalid file.
bool LoadProjectFromBytes(Project& project, const std::uint8_t* data, size_t size);
// The same, reporting the sections calculated to a progress: Read, WrongFormat, or Cancelled when
// the progress asked to stop, which also leaves the project as it was.
OpenOutcome LoadProjectFromBytes(Project& project, const std::uint8_t* data, size_t size, Progress* progress);
// Reads and checks the whole file first; only a valid file replaces the settings and sections, after
// which the material values and every section are calculated. A failure leaves the project as it was.
// Only a regular file is opened (anything else is CannotOpen at once, without blocking), no more is
// read than its header says it holds, and the records are checked in pieces as they are read, so a
// header that claims millions of records costs what the valid ones do.
// With a progress, a stop while the sections are calculated is Cancelled, the project as it was.
OpenOutcome OpenProjectFromPath(Project& project, const std::string& path, Progress* progress = nullptr);

}  // namespace dunmalet
