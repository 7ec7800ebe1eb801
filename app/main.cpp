#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--headless") == 0) return 0;
    std::fprintf(stderr, "towers: no window backend yet\n");
    return 1;
}
