#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cli/CliCommon.h"
#include "graphics/PrintServices.h"
#include "graphics/Surface.h"
#include "platform/QtImageDevices.h"

namespace dunmalet { class Project; }

// Runs a printout on an A4 PDF printer with the pages of --pages and writes the document to
// `path` ("-": standard output). The job's messages go to stderr and fail the command. Returns the exit code.
int PrintToPdf(int argc, char** argv, const PageRange& pages, const std::string& path,
               const std::function<void(gfx::PrintDialog&, gfx::MessageSink&)>& print);

// Draws a picture of width × height device units (96 per inch) and writes it to `path` ("-":
// standard output): an SVG through the program's own writer, with the sheet font's metrics, a PNG
// or PDF through Qt. Returns the exit code.
int WritePicture(PictureFormat format, int width, int height, const std::string& path,
                 const std::function<void(gfx::Surface&)>& draw);
