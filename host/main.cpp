#include <dlfcn.h>
#include <malloc.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <string>

namespace {

std::string executableFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return ".";
    const std::string full(path, static_cast<size_t>(length));
    const auto slash = full.rfind('/');
    return slash == std::string::npos ? "." : full.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
    // The heaps grow in steps of megabytes: the screens load through thousands of small allocations
    // on two threads, and each small growth of a heap is a system call that, with several threads,
    // flushes the address translations of every core running the process. Untouched, the reserve
    // takes no memory.
    mallopt(M_TOP_PAD, 4 << 20);
    // Text recognition runs fastest on one OpenMP thread; the OpenMP runtime reads this only once,
    // when the library that brings it is loaded.
    setenv("OMP_THREAD_LIMIT", "1", 0);
    const std::string library = executableFolder() + "/libApp.so";
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        std::fprintf(stderr, "tivora: cannot load %s: %s\n", library.c_str(), dlerror());
        return 127;
    }
    using RunApp = int (*)(int, char**);
    auto run = reinterpret_cast<RunApp>(dlsym(handle, "tivora_run"));
    if (!run) {
        std::fprintf(stderr, "tivora: %s has no entry point: %s\n", library.c_str(), dlerror());
        return 127;
    }
    return run(argc, argv);
}
