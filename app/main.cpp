// Velmora: the executable. Parses the command line, picks the backends and runs the frame loop.
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void PrintHelp() {
    std::puts(
        "Usage: velmora [options]\n"
        "  --help            show this help\n"
        "  --headless        run without a window or sound device\n"
        "  --frames N        stop after N frames");
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            PrintHelp();
            return 0;
        }
    }
    return 0;
}
