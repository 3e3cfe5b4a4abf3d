// Writes the benchmark's club into a directory:
//   dorkat_generate_bench_data DIR
#include <cstdio>
#include <filesystem>

#include "BenchData.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    dorkat::tools::GenerateBenchData(argv[1]);
    return 0;
}
