# Fixtures every test uses, and the dimension benchmarks: a host session with the library registered, drawings,
# dimension builders, contract doubles, check capture.
if(TARGET VelmoraTestSupport)
  return()
endif()
find_package(GTest REQUIRED)
file(GLOB_RECURSE SUPPORT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
# The dimension builder and the drawing are built once, in the library the demonstration host shares
# (tools/support).
list(REMOVE_ITEM SUPPORT_SOURCES ${PROJECT_SOURCE_DIR}/tests/support/DimensionBuilder.cpp
     ${PROJECT_SOURCE_DIR}/tests/support/TestDrawing.cpp)
add_library(VelmoraTestSupport STATIC ${SUPPORT_SOURCES})
target_include_directories(VelmoraTestSupport PUBLIC ${PROJECT_SOURCE_DIR}/tests/support
                                                     ${PROJECT_SOURCE_DIR}/Velmora/PrivateInterfaces)
file(GLOB VELMORA_MODULE_DIRS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/Velmora/*.m)
foreach(module ${VELMORA_MODULE_DIRS})
  if(IS_DIRECTORY ${module}/LocalInterfaces)
    target_include_directories(VelmoraTestSupport PUBLIC ${module}/LocalInterfaces)
  endif()
endforeach()
target_link_libraries(VelmoraTestSupport PUBLIC VelmoraDrawingSupport Velmora KyrHost GTest::gtest PRIVATE velmora_warnings)
velmora_test_pch(VelmoraTestSupport)
