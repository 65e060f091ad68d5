# The compiler cache serves any clone of the checkout in any folder: paths are hashed relative to
# the checkout and the working directory is not hashed.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime
    ${CCACHE_PROGRAM})
endif()
# Debug information names the checkout ".", so a cached object is right for every clone.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)

# lld links the large debug library and the test executables several times faster.
find_program(LLD_PROGRAM ld.lld)
if(LLD_PROGRAM)
  add_link_options(-fuse-ld=lld)
endif()

# Debug information goes to .dwo files beside the objects: the linker neither reads nor writes it,
# so links are quicker and the library and test executables small; gdb reads it from the build folder.
# Compressed, it takes a third of the room.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-gsplit-dwarf -gz)
endif()

# The test executables and the host load libApp.so at run time: a change inside it needs no relink.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Unity sources: a few sources of one folder compiled as one, so the Qt, QCoro and test headers they
# share are parsed once per group instead of once per file (measured: eight form views 69 s of CPU
# apart, 11 s together). scripts/unity-groups keeps files whose file-local names would meet in
# different groups; it runs again whenever a source changes, so an edit never brings two together.
set(TIVORA_UNITY_SIZE 16 CACHE STRING "Sources per unity group; 0 compiles every source alone")
# The system's interpreter first: a version manager's shim costs more than the script itself.
find_program(TIVORA_PYTHON python3 HINTS /usr/bin REQUIRED)

# <depth>: how many folder levels below the target's common source folder a group may not cross.
function(tivora_unity_groups target depth)
  if(NOT TIVORA_UNITY_SIZE)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  # Generated sources (resources, moc output, test paths) stay alone: some name the build folder and
  # would make their group differ from clone to clone.
  set(written_here "")
  foreach(source IN LISTS sources)
    string(FIND "${source}" "${CMAKE_BINARY_DIR}/" at)
    if(at EQUAL 0)
      list(APPEND written_here ${source})
    endif()
  endforeach()
  if(written_here)
    list(REMOVE_ITEM sources ${written_here})
  endif()
  execute_process(
    COMMAND ${TIVORA_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/unity-groups ${TIVORA_UNITY_SIZE} ${depth}
      ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_sources.json ${sources}
    OUTPUT_VARIABLE grouping COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" lines "${grouping}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9]+)\\|(.+)$")
      set_property(SOURCE ${CMAKE_MATCH_2} PROPERTY UNITY_GROUP ${target}_${CMAKE_MATCH_1})
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/scripts/unity-groups)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # To GCC an included source is a header, so a coroutine frame holding one of its file-local types
  # would be warned about.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
