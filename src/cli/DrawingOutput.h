#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cli/CliCommon.h"
#include "graphics/PrintServices.h"

namespace dunmalet { class Project; }

// Runs a printout on an A4 PDF printer with the pages of --pages and writes the document to
// `path` ("-": standard output). The job's messages go to stderr and fail the command. Returns the exit code.
int PrintToPdf(int argc, char** argv, const PageRange& pages, const std::string& path,
               const std::function<void(gfx::PrintDialog&, gfx::MessageSink&)>& print);
