# The compiler cache serves any clone of the checkout in any folder: paths are hashed relative to
# the checkout and the working directory is not hashed. It takes the included files from the
# compiler's dependency list rather than running the preprocessor again on every miss.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1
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
# Compressed, it takes a third of the room. The thread sanitizer's reports name files and lines only
# from debug information inside the binaries.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT SANITIZE_THREAD)
  add_compile_options(-gsplit-dwarf -gz)
endif()

# Line tables only in the build for the tests (scripts/test): enough for a backtrace, and a fifth less
# compile time. scripts/run builds apart, with full information for the debugger.
if(NOT TIVORA_FULL_DEBUG_INFO)
  add_compile_options($<$<CONFIG:Debug>:-g1>)
endif()

# The test executables and the host load libAppCode.so or libApp.so at run time: a change inside
# them needs no relink.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Unity sources: a few sources of one folder compiled as one, so the Qt, QCoro and test headers they
# share are parsed once per group instead of once per file (measured: eight form views 69 s of CPU
# apart, 11 s together). scripts/unity-groups keeps files whose file-local names would meet in
# different groups; it runs again whenever a source changes, so an edit never brings two together.
set(TIVORA_UNITY_SIZE 16 CACHE STRING "Sources per unity group; 0 compiles every source alone")
# Test sources compile in larger groups: they share more heavy headers (GoogleTest, Qt Test, the test
# support) and no measured rebuild waits on one of them.
set(TIVORA_TEST_UNITY_SIZE 32 CACHE STRING "Test sources per unity group; 0 compiles every test source alone")
# The system's interpreter first: a version manager's shim costs more than the script itself.
find_program(TIVORA_PYTHON python3 HINTS /usr/bin REQUIRED)

# <depth>: how many folder levels below the target's common source folder a group may not cross;
# <size>: the most sources in one group.
function(tivora_unity_groups target depth size)
  if(NOT size)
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
    COMMAND ${TIVORA_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/unity-groups ${size} ${depth}
      ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity_sources.json ${sources}
    OUTPUT_VARIABLE grouping COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" lines "${grouping}")
  # The group sources name their members by relative paths: an absolute one would differ from clone
  # to clone, and the compiler cache could then serve no group by its source alone.
  set(unity_folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity)
  set(groups "")
  set(members "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9]+)\\|(.+)$")
      set(group ${CMAKE_MATCH_1})
      set(member ${CMAKE_MATCH_2})
      file(RELATIVE_PATH relative ${unity_folder} ${member})
      string(APPEND content_${group} "#include \"${relative}\"\n")
      list(APPEND groups ${group})
      list(APPEND members ${member})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES groups)
  foreach(group IN LISTS groups)
    # Rewritten only when its members change, so a configure rebuilds nothing by itself.
    file(CONFIGURE OUTPUT ${unity_folder}/${group}.cpp CONTENT "${content_${group}}" @ONLY)
    target_sources(${target} PRIVATE ${unity_folder}/${group}.cpp)
  endforeach()
  if(members)
    set_source_files_properties(${members} PROPERTIES HEADER_FILE_ONLY ON)
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/scripts/unity-groups)
  # To GCC an included source is a header, so a coroutine frame holding one of its file-local types
  # would be warned about.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
