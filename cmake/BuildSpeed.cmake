# The compiler cache serves any clone of the checkout in any folder: paths are hashed relative to
# the checkout, the working directory is not hashed, and precompiled headers are cacheable.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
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
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-gsplit-dwarf)
endif()

# The test executables and the host load libApp.so at run time: a change inside it needs no relink.
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
