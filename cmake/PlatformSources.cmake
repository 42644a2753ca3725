# A source file that only one kind of system builds says so by its name: FooPosix.cpp is built
# everywhere but Windows, FooWin.cpp on Windows only. The rest of a folder builds everywhere.
function(dunmalet_platform_filter var)
  if(WIN32)
    list(FILTER ${var} EXCLUDE REGEX "Posix\\.cpp$")
  else()
    list(FILTER ${var} EXCLUDE REGEX "Win\\.cpp$")
  endif()
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()
