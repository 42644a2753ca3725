# Writes OUT, a header with the build's version: VERSION and, in a git checkout, the commit
# described by git. Rewritten only when the text changes, so an unchanged build compiles nothing.
set(version "${VERSION}")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SRC}" describe --always --dirty
                  OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(NOT failed AND described)
    set(version "${VERSION} (${described})")
  endif()
endif()
set(text "#pragma once\n\ninline constexpr const char* kBuildVersion = \"${version}\";\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
