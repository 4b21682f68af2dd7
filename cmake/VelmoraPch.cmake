# Precompiled headers: the standard headers nearly every file of the stand-in and the library includes, and for
# the tests also GoogleTest's, are parsed once per build instead of once per file. One precompiled header is made
# for the shared and static libraries (position-independent code) and one for the programs (tests, fuzz targets,
# benchmarks); the other targets of each kind reuse it, since a precompiled header only fits the flags it was made
# with. Every file still includes what it uses, so a build with VELMORA_PCH off compiles the same.
option(VELMORA_PCH "Precompile the standard headers (and GoogleTest's for the tests)" ON)

set(VELMORA_PCH_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <limits> <map>
    <memory> <new> <optional> <set> <string> <tuple> <utility> <vector>)

# ccache takes a precompiled header into its hash only when told that the header's macros and time stamps may
# be ignored; without that every file using one would be compiled again in each build folder.
if(VELMORA_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(sloppiness "pch_defines,time_macros")
  if(DEFINED ENV{CCACHE_SLOPPINESS} AND NOT "$ENV{CCACHE_SLOPPINESS}" STREQUAL "")
    set(sloppiness "$ENV{CCACHE_SLOPPINESS},${sloppiness}")
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${sloppiness}
                                  ${CMAKE_CXX_COMPILER_LAUNCHER})
  unset(sloppiness)
endif()

# GCC loses, for code read from a precompiled header, that it comes from a system header, and then reports, in
# a Release build, std::string's known false bounds, overflows and overreads (its inline copies in operator+ on a
# temporary, in aggregate initialisation and in a move into a vector) against the file using it; a textual
# include of the same headers reports nothing. The other build types report none of them and keep the warnings.
if(VELMORA_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(release_only -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
  target_compile_options(velmora_warnings INTERFACE "$<$<CONFIG:Release>:${release_only}>")
  unset(release_only)
endif()

# Each precompiled header is made by a target of its own with no definitions: a precompiled header made with a
# macro defined (a shared library's <name>_EXPORTS) does not fit a file compiled without it.
function(velmora_pch_owner owner)
  add_library(${owner} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PchAnchor.cpp)
  target_link_libraries(${owner} PRIVATE velmora_warnings ${ARGN})
endfunction()

# A library of the stand-in, the library or the demonstration host's support: the standard headers.
function(velmora_library_pch target)
  if(NOT VELMORA_PCH)
    return()
  endif()
  if(NOT TARGET velmora_library_pch)
    velmora_pch_owner(velmora_library_pch)
    target_precompile_headers(velmora_library_pch PRIVATE ${VELMORA_PCH_STANDARD_HEADERS})
  endif()
  target_precompile_headers(${target} REUSE_FROM velmora_library_pch)
endfunction()

# A test library or program (tests, fuzz targets, benchmarks): the test code's flags, the standard headers and
# GoogleTest's. A library makes its own; the programs share one, made with the programs' position-independent
# flag.
function(velmora_test_pch target)
  target_link_libraries(${target} PRIVATE velmora_test_code)
  if(NOT VELMORA_PCH)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    target_precompile_headers(${target} PRIVATE ${VELMORA_PCH_STANDARD_HEADERS} <gtest/gtest.h>)
    return()
  endif()
  if(NOT TARGET velmora_program_pch)
    velmora_pch_owner(velmora_program_pch GTest::gtest velmora_test_code)
    if(CMAKE_POSITION_INDEPENDENT_CODE)
      set_target_properties(velmora_program_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(velmora_program_pch PRIVATE -fPIE)
    endif()
    target_precompile_headers(velmora_program_pch PRIVATE ${VELMORA_PCH_STANDARD_HEADERS} <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} REUSE_FROM velmora_program_pch)
endfunction()
